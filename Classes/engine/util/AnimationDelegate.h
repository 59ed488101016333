/*
 * Passes a movement event, with its armature and movement name, to a replaceable function; while
 * none is set, the event is dropped.
 */
#pragma once

#include "runtime/armature/ArmatureAnimation.h"

/// Hands an armature's movement events on to a script.
class AnimationDelegate final : public rt::Object {
public:
    static AnimationDelegate* create() { return rt::make<AnimationDelegate>(); }

    void onEvent(rt::Armature* armature, rt::MovementEvent type, const std::string& movementName) const {
        if (callback) callback(armature, type, movementName);
    }

    std::function<void(rt::Armature*, rt::MovementEvent, const std::string& movementName)> callback;
};
