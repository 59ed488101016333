#include "game/main/GlobalPanels.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "engine/platform/BrimloftHelper.h"
#include "engine/platform/Platform.h"
#include "engine/util/TimeAction.h"
#include "game/components/panel/PanelManager.h"
#include "game/gameui/panel/CommonPanel.h"
#include "game/gameui/panel/QuitPanel.h"
#include "game/main/FTUEManager.h"
#include "runtime/core/Clock.h"

#include <cctype>
#include <utility>

namespace {

const Language& language() {
    return *Application::shared()->getLanguage();
}

bool areTipsEnabled() {
    return Config::at("loginTipPanelEnabled").getBoolean();
}

double now() {
    return static_cast<double>(rt::clock::milliseconds()) / 1000;
}

bool isOpen(const PanelBase* panel) {
    return panel && !panel->isClosing();
}

void show(PanelBase* panel) {
    PanelManager::sharePanelManager()->addPanel(panel, PanelManager::NonBlocking);
}

/// A tutorial step would keep touches and the back key from a panel that waits for an answer.
void showForAnswer(PanelBase* panel) {
    FTUEManager::shared()->withdrawFtue();
    show(panel);
}

template <class Panel>
void closeAndForget(rt::Weak<Panel>& panel) {
    if (Panel* shown = std::exchange(panel, nullptr)) shown->exit();
}

/// A message that the player can dismiss has an OK button.
CommonPanel* showMessage(const std::string& title, const std::string& text, bool dismissible) {
    CommonPanel* panel = dismissible
                             ? CommonPanel::createWithText(title, text, [](CommonPanel::ComponentType) {})
                             : CommonPanel::createWithText(title, text);
    if (!panel) return nullptr;
    panel->setCloseButtonEnabled(dismissible);
    dismissible ? showForAnswer(panel) : show(panel);
    return panel;
}

QuitPanel* ask(const char* titleKey, const char* yesKey, const char* noKey, std::function<void()> onYes) {
    QuitPanel* panel = QuitPanel::create();
    if (!panel) return nullptr;
    panel->setTextKeys(titleKey, yesKey, noKey);
    panel->setCallback([onYes = std::move(onYes)](bool yes) {
        if (yes) onYes();
    });
    showForAnswer(panel);
    return panel;
}

std::string capitalised(std::string word) {
    if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}

} // namespace

void GlobalPanels::setLoading(bool isLoading) {
    loading = isLoading;
    if (loading) return;
    // By index and by copy, since opening one panel may withdraw another.
    for (std::size_t i = 0; i < deferred.size(); ++i)
        if (const auto open = deferred[i]) open();
    deferred.clear();
    tipSlot.reset();
}

std::optional<std::size_t> GlobalPanels::defer(std::function<void()> open) {
    if (!loading) {
        open();
        return std::nullopt;
    }
    deferred.push_back(std::move(open));
    return deferred.size() - 1;
}

void GlobalPanels::requestTip() {
    if (areTipsEnabled() && !tipSlot && !isOpen(tipPanel)) tipSlot = defer([this] { showTip(); });
}

void GlobalPanels::showTip() {
    tipText += language().getValue("InitTipPanel_content");
    tipPanel = showMessage(language().getValue("InitTipPanel_title"), tipText, false);
}

void GlobalPanels::announceFetched() {
    tipText.insert(0, language().getValue("InitTipPanel_content_fetched"));
    if (tipPanel) tipPanel->setLabelText(CommonPanel::Content, tipText);
}

void GlobalPanels::closeTips() {
    tipText.clear();
    if (tipSlot) deferred[*tipSlot] = nullptr;
    tipSlot.reset();
    closeAndForget(tipPanel);
    closeAndForget(failurePanel);
}

void GlobalPanels::offerRetry() {
    if (areTipsEnabled()) tipSlot = defer([this] { showFailure(); });
}

void GlobalPanels::showFailure() {
    failurePanel = ask("InitFailedPanel_title", "InitFailedPanel_retry", "InitFailedPanel_offline", [this] {
        if (Application::shared()->sendInitGame()) requestTip();
    });
}

void GlobalPanels::toggleExitQuestion() {
    if (loading)
        BrimloftHelper::instance()->exitConfirm();
    else if (exitPanel)
        closeAndForget(exitPanel);
    else if ((exitPanel = ask("Exit_title", "Exit_ok", nullptr, Platform::exit)))
        exitPanel->addExitEvent([this] { exitPanel = nullptr; });
}

void GlobalPanels::showSocialError(const std::string& key, const std::string& code) {
    defer([key, code] {
        const std::string network = capitalised(Partner::instance()->getDelegateName());
        const std::string text = language().getReplacedValue(key, {{"socialName", network}});
        showMessage(language().getValue("Social_error_title"), code.empty() ? text : text + " (" + code + ")",
                    true);
    });
}

void GlobalPanels::onShareProgress(const Social::Event& event) {
    const Partner::Delegate* provider = Partner::instance()->getCurrentDelegate();
    if (!provider || !provider->shouldShowCustomUIForAction(event.action)) {
        if (event.callback) event.callback(event.action);
    } else if (event.attr("state") == "began") {
        beginShare(event.action);
    } else if (event.attr("state") == "ended") {
        endShare(event);
    }
}

void GlobalPanels::beginShare(const Partner::Action* action) {
    closeAndForget(sharePanel);
    shareStart = now();
    const auto* share = dynamic_cast<const Partner::ShareAction*>(action);
    sharePanel = showMessage(language().getValue("Social_postFeed_title"),
                             share ? share->getAttribute("description") : "", false);
}

void GlobalPanels::endShare(const Social::Event& event) {
    // The sharer hears of the end even when the panel has gone in the meantime.
    const auto finish = [panel = std::exchange(sharePanel, nullptr), callback = event.callback,
                         action = event.action] {
        if (panel) panel->onExitBegin();
        if (callback) callback(action);
    };
    const float shortestShowing = Config::at("share.postFeed.minPanelShowDur").getFloat();
    if (now() - shareStart > shortestShowing)
        finish();
    else
        TimeAction::run(shortestShowing, finish);
}
