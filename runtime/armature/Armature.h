#pragma once

#include "runtime/armature/ArmatureAnimation.h"
#include "runtime/armature/Bone.h"

namespace rt {

/// A skeleton of bones that plays movements, hidden or not, while it is running. It has no size, its bones
/// count from its position, and its colour and opacity cascade. Its node name starts as the armature's.
class Armature : public Node {
public:
    /// From `ArmatureCache`. An unknown name is a logged fault and gives one without bones and movements.
    explicit Armature(std::string_view name);
    ~Armature() override;

    ArmatureAnimation& animation() const { return *animation_; }

    /// Null when there is none of that name.
    Bone* bone(std::string_view name) const;
    /// Adds a bone that follows the named one, or the armature itself when there is no such bone.
    void addBone(Bone* bone, std::string_view parentName = {});

    void update(float dt) override;
    /// Starts the per-frame updates, which `stopUpdates` can hold.
    void onEnter() override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    friend class ArmatureAnimation;
    friend class Bone;

    void adopt(Bone* bone, Bone* parent);
    /// Bones are posed only when somebody looks, so that an armature that is not drawn costs next to nothing.
    void settle();

    std::vector<Ref<Bone>> bones_; ///< Parents first; those of the data lead, in its order.
    Ref<ArmatureAnimation> animation_;
    bool stale_ = true;
};

} // namespace rt
