/*
 * Runs a short chain: `show` adds the node to the parent, entering the scene starts the particles,
 * their callback plays the banner, and the banner's end calls the caller back. The caller's
 * function is stored in `init`, since it is needed only at the end.
 */
#include "game/grid/MissionComplete.h"

#include "engine/util/AnimationHelper.h"
#include "game/main/EffectManager.h"
#include "runtime/armature/Armature.h"
#include "runtime/scene/Director.h"

void MissionComplete::show(bool, rt::Node* parent, std::function<void()> callback) {
    parent->addChild(rt::create<MissionComplete>(std::move(callback)));
}

bool MissionComplete::init(std::function<void()> callback) {
    completeCallback = std::move(callback);
    AnimationHelper::loadArmatureInfo("effect/WellDone.ExportJson");
    wellDoneArmature = AnimationHelper::getArmature("WellDone");
    wellDoneArmature->setPosition(rt::windowSize().centre());
    // Hidden at first, so that the still banner does not show during the particles.
    wellDoneArmature->setVisible(false);
    addChild(wellDoneArmature);
    return true;
}

void MissionComplete::onEnter() {
    Node::onEnter();
    EffectManager::shared()->wellDoneParticleEffect(0.25f, 0.2f, this, [this] { playBanner(); });
}

void MissionComplete::playBanner() {
    // Movement 0 must exist to be played. Without one the callback runs directly, so that the
    // caller is not left waiting.
    if (wellDoneArmature->animation().movementCount() > 0)
        AnimationHelper::playAnimation({.armature = wellDoneArmature,
                                        .hideUntilStart = true,
                                        .index = 0,
                                        .onComplete = completeCallback});
    else if (completeCallback)
        completeCallback();
}
