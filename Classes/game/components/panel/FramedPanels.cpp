/*
 * Supplies the entrance and exit of each frame, which ActionPanel requests when the movement
 * starts, so the resting place is read at that moment. Four frames drop in through ActionHelper,
 * and three of them also leave through it. UpBrownActionPanel builds its own exit for different
 * easing, and SmallBrownActionPanel scales instead of moving.
 */
#include "game/components/panel/FramedPanels.h"

#include "engine/util/GUIUtil.h"
#include "game/components/panel/ActionHelper.h"
#include "runtime/actions/Actions.h"
#include "runtime/core/Log.h"
#include "runtime/ui/Canvas.h"

namespace act = rt::act;

namespace {

// Values follow the field order of Drop: this frame falls from 936 above its rest to 21.65 below
// it, then settles, in about 0.4 seconds altogether.
constexpr ActionHelper::Drop bigBrownDrop{0.2333331f, 936, {1, 1}, 0.1666665f, 21.65f};
constexpr ActionHelper::Drop mediumBrownDrop{0.39f, 1100, {1.03f, 0.95f}, 0.18f, 50};
constexpr ActionHelper::Drop bigWhiteDrop{0.2333331f, 1100, {1, 1}, 0.1666665f, 23.35f};
constexpr ActionHelper::Drop upBrownDrop{0.2133333f, 826, {1, 1}, 0.1999998f, 12};

// The rise is listed first but plays second: this frame dips 15.85 in about 0.17 seconds, then
// rises to 856.6 above its rest in 0.2.
constexpr ActionHelper::FlyOut bigBrownFlight{0.1999998f, 856.6f, 0.1666665f, 15.85f};
constexpr ActionHelper::FlyOut mediumBrownFlight{0.39f, 1100, 0.18f, 50};
constexpr ActionHelper::FlyOut bigWhiteFlight{0.1999998f, 1080, 0.1666665f, 13.55f};
constexpr ActionHelper::FlyOut upBrownFlight{0.2333331f, 840, 0.166666f, 20.65f};

constexpr float smallBrownSeconds = 0.3666663f;

} // namespace

rt::Action* BigBrownActionPanel::getEnterActions() {
    return ActionHelper::getEnterAction(targetPosition(), bigBrownDrop);
}

rt::Action* BigBrownActionPanel::getExitActions() {
    return ActionHelper::getExitAction(targetPosition(), bigBrownFlight);
}

MediumBrownActionPanel::MediumBrownActionPanel() {
    auto* canvas = rt::make<rt::ui::Canvas>();
    addChild(canvas);
    rt::ui::Widget* layout = GUIUtil::getInstance()->getWidgetByName("common_moves_panel.json");
    if (!RT_ASSERT(layout, "BigWhiteActionPanel: read common_moves_panel.json failed!")) return;
    canvas->addChild(layout);

    // The panel's own view root is not set until init, so a temporary view searches the layout.
    const LayoutView frame(layout);
    setActionTarget(frame.widget("content_panel"));
    // Needs the target set just before. Children added later keep panel coordinates: with the
    // target at (480, 320), a child at (500, 300) lands at (20, -20) inside it.
    setOffsetPosition(-targetPosition());
    panel = frame.widget("panel");
    panel2 = frame.widget("panel2");
}

rt::Action* MediumBrownActionPanel::getEnterActions() {
    return ActionHelper::getEnterAction(targetPosition(), mediumBrownDrop);
}

rt::Action* MediumBrownActionPanel::getExitActions() {
    return ActionHelper::getExitAction(targetPosition(), mediumBrownFlight);
}

rt::Action* SmallBrownActionPanel::getEnterActions() {
    // Scaled to nothing before it is shown, so it does not flash at full size; backOut then swells
    // slightly past full size before it settles.
    return act::sequence({act::together({act::scaleTo(0, 0), act::place(targetPosition())}), act::show(),
                          act::ease(rt::ease::backOut, act::scaleTo(smallBrownSeconds, 1))});
}

rt::Action* SmallBrownActionPanel::getExitActions() {
    return act::ease(rt::ease::backIn, act::scaleTo(smallBrownSeconds, 0));
}

rt::Action* BigWhiteActionPanel::getEnterActions() {
    return ActionHelper::getEnterAction(targetPosition(), bigWhiteDrop);
}

rt::Action* BigWhiteActionPanel::getExitActions() {
    return ActionHelper::getExitAction(targetPosition(), bigWhiteFlight);
}

rt::Action* UpBrownActionPanel::getEnterActions() {
    return ActionHelper::getEnterAction(targetPosition(), upBrownDrop);
}

rt::Action* UpBrownActionPanel::getExitActions() {
    // The same path as ActionHelper::getExitAction, with sine curves in place of its easing.
    const rt::Vec2 dip = targetPosition() - rt::Vec2(0, upBrownFlight.dipDepth);
    const rt::Vec2 away = targetPosition() + rt::Vec2(0, upBrownFlight.riseHeight);
    return act::sequence({act::ease(rt::ease::sineIn, act::moveTo(upBrownFlight.dipTime, dip)),
                          act::ease(rt::ease::sineOut, act::moveTo(upBrownFlight.riseTime, away))});
}
