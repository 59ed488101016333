/*
 * Listens to touches without swallowing them and plays a short animation where the first finger
 * lifts. Each ripple is a child of its own that removes itself after a fixed time, so quick taps
 * can overlap.
 */
#include "game/gameui/layer/ResponseEffect.h"

#include "engine/util/AnimationHelper.h"
#include "game/components/panel/PanelManager.h"
#include "game/main/UIManager.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"

namespace {

constexpr int aheadOfTheBlocker = -500;
// Removal goes by this time and not by the end of the animation, so a longer animation needs a
// longer time here.
constexpr float rippleSeconds = 0.66f;

} // namespace

ResponseEffect* ResponseEffect::create() {
    auto* layer = rt::make<ResponseEffect>();
    layer->setSwallowsTouches(false);
    layer->listenForTouch(aheadOfTheBlocker);
    return layer;
}

void ResponseEffect::onTouchEnded(const rt::Touch& touch) {
    if (touch.id == 0) ParticleEffect(touch.location);
}

void ResponseEffect::ParticleEffect(rt::Vec2 point) {
    // A panel over the board brings the ripple back, since the player is then tapping the panel.
    if (UIManager::shared()->isShowMissionUI() && !PanelManager::sharePanelManager()->isPanelShowing())
        return;

    AnimationHelper::loadArmatureInfo("uianimation/tapResponse/tapResponse.ExportJson");
    rt::Armature* ripple = AnimationHelper::getArmature("tapResponse");

    ripple->setPosition(point);
    ripple->animation().play(0, {.loop = rt::Playback::once});
    ripple->run(rt::act::sequence({rt::act::delay(rippleSeconds), rt::act::removeSelf()}));
    addChild(ripple);
}
