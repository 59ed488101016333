#pragma once

#include "runtime/armature/Bone.h"
#include "runtime/scene/Layer.h"

/// A layer that rides on a bone of an armature.
class BoneLayer final : public rt::Layer {
public:
    /// Becomes the bone's first display, and takes the bone out of the movements.
    void setParentBone(rt::Bone* bone) {
        bone->setDisplay(0, this);
        bone->setIgnoresMovement(true);
    }
};
