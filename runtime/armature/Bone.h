#pragma once

#include "runtime/actions/Timeline.h"
#include "runtime/scene/Node.h"

namespace rt {

class Armature;

/// One part of an armature, which shows one of its displays. A display is any node and is the bone's child.
///
/// Every bone is a child of the armature, so its z order counts among all bones. It follows its parent bone's
/// place, colour, opacity and visibility. The node's own position, scale and rotation are free for the game:
/// they apply within the pose that the movement gives.
class Bone final : public Node {
public:
    static constexpr int noDisplay = -1;

    /// A bone that shows nothing until `showDisplay`.
    explicit Bone(std::string name);

    /// Null before it is added to one.
    Armature* armature() const { return armature_; }
    Bone* parentBone() const { return parentBone_; }

    int displayCount() const { return static_cast<int>(displays_.size()); }
    /// Null when there is none at that index.
    Node* display(int index) const;
    Node* shownDisplay() const;
    /// Puts the node in place of the display at `index`, or after the last when there is no such display. The
    /// bone takes it from its parent and decides from now on whether it is visible.
    void setDisplay(int index, Node* node);
    /// Chooses the display for as long as no movement chooses another.
    void showDisplay(int index);

    /// Keeps the bone at rest, whatever the movement's keys say. It still follows its parent bone.
    void setIgnoresMovement(bool ignores);

    Transform toParent() const override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    friend class Armature;
    friend class ArmatureAnimation;

    void applyPose();
    void revealDisplay(int index);
    bool isHidden() const;
    void settle() const;
    void invalidate();

    Armature* armature_ = nullptr;
    Bone* parentBone_ = nullptr;
    std::vector<Ref<Node>> displays_;
    Pose rest_;
    Pose pose_;
    Transform posed_; ///< `pose_`, in the parent bone's space.
    int shown_ = noDisplay;
    bool ignoresMovement_ = false;
};

} // namespace rt
