/*
 * The panel that offers new levels and follows their download. `setState` drives it: the state
 * picks a row of `looks`, which sets the text and the buttons, and entering or leaving a download
 * puts up or takes down the loading animation. `setProgress` and `onLoadingFile` then fill in the
 * details while files arrive.
 */
#include "game/components/blocker/GetNewLevel.h"

#include "Config.h"
#include "engine/util/AnimationHelper.h"
#include "engine/util/SoundHelper.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Log.h"
#include "runtime/ui/Label.h"

namespace {

// Finds the animation again among the children of the parent that it shares with the "later"
// button.
constexpr int loadingTag = 9439023;

struct Look {
    const char* contentKey;
    bool closeButton;
    bool getNowButton;
    bool laterButton;
};

/// By state.
constexpr Look looks[] = {
    {"GetNewLevel_nogetnow", true, false, true},   {"GetNewLevel_needUpdatePackage", true, true, true},
    {"GetNewLevel_content", true, true, true},     {"GetNewLevel_downloading", false, false, false},
    {"GetNewLevel_content", true, false, false},   {"GetNewLevel_errorDownload", true, false, false},
    {"GetNewLevel_errorSave", true, false, false},
};

} // namespace

bool GetNewLevel::init() {
    if (!RT_ASSERT(initWithLayout("lastBlocker.ExportJson", "action_panel"), "read getNewLevel.json failed!"))
        return false;
    enterDelay = 0.3f;
    bindClose("closeBg_btn");
    bindButton("later_btn", clickSound, [this] { close(); });
    // Outside debug mode the address label is removed, which is why `onLoadingFile` has to look
    // for it each time.
    if (auto* address = widget("debug_url"); address && !Config::isDebug()) address->remove();

    setTitleKey("GetNewLevel_title");
    setKey("getnow_lbf", FontType::FONT_BUTTON, "GetNewLevel_getNow");
    setKey("later_lbf", FontType::FONT_BUTTON, "GetNewLevel_later");
    setText("progress_lbf", FontType::FONT_WHITE, "");
    return true;
}

void GetNewLevel::setState(State newState, unsigned from, unsigned to) {
    const auto index = static_cast<std::size_t>(newState);
    // A state without a row changes nothing, not even `state`.
    if (index >= std::size(looks)) return;
    state = newState;

    const Look& look = looks[index];
    setKey("content_lbf", FontType::FONT_BLUE, look.contentKey,
           {{"from", std::to_string(from)}, {"to", std::to_string(to)}});
    setEnabled("closeBg_btn", look.closeButton);
    setEnabled("getNow_btn", look.getNowButton);
    setEnabled("later_btn", look.laterButton);
    // Follows the close button, so a running download cannot be left by going back either.
    closeOnBack = look.closeButton;

    // Replaces the caption from `init`; no other state sets it back.
    if (state == State::PackageTooOld) setKey("getnow_lbf", FontType::FONT_BUTTON, "NewPackage_ok");
    if (state == State::Downloading) showLoading(true);
    // The progress stays where the failure left it.
    if (state == State::DownloadFailed || state == State::SaveFailed) showLoading(false);
}

void GetNewLevel::setGetNewLevelCallback(Handler onGetNow) {
    // Sounds when the callback is set, that is as the offer is prepared, not when the button is
    // pressed.
    SoundHelper::getInstance()->playEffect("NewLevel");
    bindButton("getNow_btn", defaultSound, std::move(onGetNow));
}

void GetNewLevel::setProgress(int fileCount, float ratio) {
    // No files means that the list is still being fetched. Otherwise the percentage is cut off,
    // not rounded: 0.456 shows 45%.
    if (fileCount == 0)
        setKey("progress_lbf", FontType::FONT_WHITE, "GetNewLevel_fetchingList");
    else
        setText("progress_lbf", FontType::FONT_WHITE, rt::format("%d%%", static_cast<int>(ratio * 100)));
}

void GetNewLevel::onLoadingFile(const std::string& url) {
    if (auto* address = optionalWidget<rt::ui::Label>("debug_url")) address->setText(url);
}

rt::Armature* GetNewLevel::createLoading() {
    AnimationHelper::loadArmatureInfo("load/loading3.ExportJson");
    rt::Armature* loading = AnimationHelper::getArmature("loading3");
    loading->animation().play(0, {.loop = rt::Playback::looped});
    return loading;
}

void GetNewLevel::showLoading(bool shown) {
    const rt::Node* later = widget("later_btn");
    if (!later) return;
    // Removed even when it is to be shown, so repeated calls do not pile up animations.
    later->parent()->removeChildWithTag(loadingTag);
    if (!shown) return;

    setProgress(0, 0);
    rt::Armature* loading = createLoading();
    // Takes the place of the "later" button, which is off during a download; under the same parent
    // its position holds unchanged.
    loading->setPosition(later->position());
    later->parent()->addChild(loading, 0, loadingTag);
}
