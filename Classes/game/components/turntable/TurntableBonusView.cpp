/*
 * Builds a panel from a layout file and two armatures, one looped and one played once. The
 * layout's "enter" action runs when the panel enters, and closing waits for its "exit" action
 * before the panel goes.
 */
#include "game/components/turntable/TurntableBonusView.h"

#include "runtime/armature/Armature.h"
#include "runtime/ui/LayoutAction.h"

namespace {

constexpr const char* layoutFile = "turntableBonus.json";
constexpr rt::Vec2 raysPosition{329, -290};
constexpr float raysScale = 2.5f;

} // namespace

bool TurntableBonusView::init() {
    if (!initWithLayout(layoutFile)) return false;
    closeOnBack = false;
    bindClose("closeBg_btn");
    setKey("share_lbf", FontType::FONT_BUTTON, "Turntable_bonus_share");

    // An armature that cannot be added is skipped, and the panel still opens.
    if (auto* rays =
            addArmature("armature_panel", "uianimation/plusFive/bugsteptwo.ExportJson", "bugsteptwo")) {
        rays->setPosition(raysPosition);
        rays->setScale(raysScale);
        rays->animation().play(0, {.loop = rt::Playback::looped});
    }
    if (auto* prize = addArmature("armature_panel", "uianimation/turntable/turntablebonus.ExportJson",
                                  "turntablebonus"))
        prize->animation().play(0, {.loop = rt::Playback::once});
    return true;
}

void TurntableBonusView::setBonusWord(const std::string& titleKey, const std::string& contentKey,
                                      int amount) {
    setTitleKey(titleKey);
    // With an empty key the content label is left as it is.
    if (!contentKey.empty())
        setKey("content_lbf", FontType::FONT_WHITE, contentKey, {{"amount", std::to_string(amount)}});
}

void TurntableBonusView::onEnter() {
    PanelBase::onEnter();
    rt::ui::LayoutAction::play(layoutFile, "enter");
}

void TurntableBonusView::close() {
    // A second close during the exit action does nothing, and `isClosing` reads the same flag.
    if (std::exchange(leaving, true)) return;
    // When the action does not start, its callback cannot be waited for, so the panel exits
    // directly.
    if (!rt::ui::LayoutAction::play(layoutFile, "exit", [this] { exit(); })) exit();
}
