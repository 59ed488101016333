/*
 * Creates the star armature and plays its single landing movement, either jumped straight to its
 * end or delayed together with its sound.
 */
#include "game/components/settlement/ResultStar.h"

#include "engine/util/AnimationHelper.h"
#include "engine/util/SoundHelper.h"
#include "runtime/armature/Armature.h"

#include <limits>

namespace {

constexpr int landing = 0;

} // namespace

rt::Armature* ResultStar::create() {
    AnimationHelper::loadArmatureInfo("uianimation/star_anim/xingxing.ExportJson");
    return AnimationHelper::getArmature("xingxing");
}

void ResultStar::showAtRest(rt::Armature& star) {
    star.setVisible(true);
    star.animation().play(landing, {.loop = rt::Playback::once});
    // A frame number beyond any length reaches the end of the landing without knowing how many
    // frames it has.
    star.animation().goToFrame(std::numeric_limits<int>::max(), false);
}

void ResultStar::award(rt::Armature& star, float delay) {
    // Sound and movement get the same delay, so they start together.
    SoundHelper::getInstance()->playEffect("StarOut", delay);
    AnimationHelper::playAnimation(
        {.armature = &star, .delay = delay, .hideUntilStart = true, .index = landing});
}
