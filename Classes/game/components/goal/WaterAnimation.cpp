/*
 * Builds the water from three armatures and plays it. The tide carries the rise, swell and sink
 * movements; each wave's crest hangs on one of the tide's bones and loops on its own, and a
 * stretched body hangs on a bone of the crest. Moving the tide therefore moves the waves with it,
 * and the enter, exit and speed calls address the tide alone.
 */
#include "game/components/goal/WaterAnimation.h"

#include "engine/util/AnimationHelper.h"
#include "engine/util/ImageUtil.h"
#include "engine/util/SoundHelper.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Log.h"
#include "runtime/scene/NineGrid.h"

namespace {

// Movement indices of the tide. They follow the exported animation and not the order of play,
// which is `Rise`, `Swell`, `Sink`.
enum Movement { Rise = 0, Sink = 1, Swell = 2 };

/// A rolling crest above a body of water.
struct Wave {
    const char* armature;
    const char* tideBone;
    const char* bodyBone;
    const char* bodyFrame;
    rt::Rect bodyInsets;
    rt::Size bodySize;
};

constexpr Wave waves[] = {
    {"water1", "Layer1", "29", "undefined_140430494013222.png", {3, 5, 5, 389}, {1366, 400}},
    {"water2", "Layer2", "10", "undefined_140430675435112.png", {5, 5, 5, 5}, {1366, 255}},
};

constexpr float tideX = -15;

rt::Armature* waterArmature(const char* name) {
    return AnimationHelper::loadArmature(rt::format("uianimation/fullscreenwater/%s.ExportJson", name));
}

} // namespace

bool WaterAnimation::init() {
    tide = waterArmature("WaterAnimation");
    tide->setX(tideX);
    addChild(tide);

    for (const Wave& wave : waves) {
        rt::Armature* crest = waterArmature(wave.armature);
        crest->animation().play(0, {.loop = rt::Playback::looped});
        // The crest becomes display 0 of the tide's bone, so it follows that bone's movement.
        ImageUtil::changeDisplay(tide->bone(wave.tideBone), 0, crest, false);
        changeDisplayBy9ScaleSprite(crest->bone(wave.bodyBone), 0, wave.bodyFrame, wave.bodyInsets,
                                    wave.bodySize, {0, 0});
    }
    return true;
}

void WaterAnimation::playEnterAnimation() {
    SoundHelper::getInstance()->playEffect("WaterUp");
    AnimationHelper::playAnimationWithEnterLoop(tide, 0, Rise, Swell);
}

void WaterAnimation::playExitAnimation() {
    AnimationHelper::playAnimation({.armature = tide, .index = Sink});
}

void WaterAnimation::setSpeedScale(float scale) {
    tide->animation().setSpeedScale(scale);
}

void WaterAnimation::changeDisplayBy9ScaleSprite(rt::Bone* bone, int index, const std::string& frame,
                                                 rt::Rect insets, rt::Size size, rt::Vec2 position) {
    if (!bone) return;
    auto* body = rt::NineGrid::named(frame, insets);
    body->setSize(size);
    // With the anchor at the top left, a taller body reaches further down while its upper edge
    // stays where it is.
    body->setAnchor({0, 1});
    body->setPosition(position);
    bone->setDisplay(index, body);
}
