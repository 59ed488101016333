/*
 * Fills a two-button question from its layout. Both buttons lead to answer, which starts the
 * closing before it calls back. init sets the usual cancel text, while the question and the OK
 * text have to come from setTextKeys, directly or through setPanelForMission.
 */
#include "game/gameui/panel/QuitPanel.h"

#include "engine/util/AnimationHelper.h"
#include "runtime/armature/Armature.h"

namespace {

constexpr float heartY = -40;
constexpr float heartDelay = 0.4f;

} // namespace

bool QuitPanel::init() {
    if (!initWithLayout("quitMission.ExportJson", "bg_img")) return false;
    bindButton("cancel_btn", defaultSound, [this] { answer(false); });
    bindButton("ok_btn", defaultSound, [this] { answer(true); });
    setKey("cancel_lbf", FontType::FONT_BUTTON, "Exit_cancel");
    enterDelay = 0.5f;
    return true;
}

void QuitPanel::setTextKeys(const char* contentKey, const char* okKey, const char* cancelKey) {
    setKey("content_lbf", FontType::FONT_BLUE, contentKey);
    setKey("ok_lbf", FontType::FONT_BUTTON, okKey);
    if (cancelKey) setKey("cancel_lbf", FontType::FONT_BUTTON, cancelKey);
}

void QuitPanel::setPanelForMission() {
    heart = addArmature("heart_img", "uianimation/quitmission/tuichu.ExportJson", "tuichu");
    if (heart) heart->setY(heartY);
    setTextKeys("ExitMission_title", "ExitMission_button");
}

// The heart is there only after setPanelForMission, so that call has to come before the panel
// enters for its animation to start.
void QuitPanel::onEnterBegin() {
    SmallBrownActionPanel::onEnterBegin();
    if (heart) AnimationHelper::playAnimationWithEnterLoop(heart, heartDelay, 0, 1);
}

void QuitPanel::answer(bool ok) {
    onExitBegin();
    if (callback) callback(ok);
}
