/*
 * Keeps the latest mail and passes it to the mailbox if that is open. The calls that fetch take no
 * list back; it arrives through onAppMessage(), which stores it first. Mail that comes while the
 * mailbox is closed therefore waits for the next opening.
 */
#include "game/components/mail/MailHelper.h"

#include "engine/social/Social.h"
#include "engine/util/EngineUtil.h"
#include "game/components/mail/MessageUI.h"
#include "game/components/panel/PanelManager.h"
#include "game/main/UIManager.h"

namespace {

constexpr float pollSeconds = 600;

// Skips the round unless the player is logged in and the last mail fetch has completed, so that
// polls do not pile up on a slow one.
void poll(float) {
    Social& social = *Social::shared();
    if (social.isLogined(true) &&
        social.getFetchStatus(Social::FetchItems::Mail) == Social::FetchStatus::Fetched)
        social.getAppMessage();
}

} // namespace

MailHelper* MailHelper::getInstance() {
    static auto* instance = new MailHelper;
    return instance;
}

MailHelper::MailHelper() {
    UIManager::shared()->addListener(this);
    EngineUtil::createScheduler(pollSeconds, false, poll);
    // Or the next account would be shown this one's mail, and could accept it.
    AppEvent::add(AppEvent::SocialLoginState, "MailHelper", [this](const AppEvent* event) {
        if (event->attr("status") == "logout") onAppMessage({});
    });
}

void MailHelper::showMailPanel() {
    if (!panel) openPanel();
    Social::shared()->getAppMessage();
}

void MailHelper::openPanel() {
    panel = MessageUI::create();
    if (!panel) return;
    panel->addExitEvent([this] { panel = nullptr; });
    // The stored mail goes in before the panel is shown, so the player sees what is known while
    // showMailPanel() fetches anew.
    panel->setMails(mails);
    PanelManager::sharePanelManager()->addPanel(panel, PanelManager::Blocking);
}

void MailHelper::onAppMessage(const std::vector<AppMessage>& messages) {
    mails = messages;
    if (panel) panel->setMails(mails);
}
