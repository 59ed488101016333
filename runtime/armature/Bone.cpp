#include "runtime/armature/Bone.h"

#include "runtime/armature/Armature.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/render/Tint.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace rt {
namespace {

Transform transformOf(const Pose& pose) {
    const float angle = glm::radians(pose[Property::Rotation]);
    const float sine = std::sin(angle);
    const float cosine = std::cos(angle);
    return {Vec2(cosine, -sine) * pose.scale().x, Vec2(sine, cosine) * pose.scale().y,
            pose.position() + pose.displacement()};
}

} // namespace

Bone::Bone(std::string name) {
    setName(std::move(name));
    setCascadesColor(true);
    setCascadesOpacity(true);
    rest_[Property::Display] = noDisplay;
}

Node* Bone::display(int index) const {
    return index >= 0 && index < displayCount() ? displays_[index].get() : nullptr;
}

Node* Bone::shownDisplay() const {
    settle();
    return display(shown_);
}

void Bone::setDisplay(int index, Node* node) {
    if (!node || node == display(index)) return;
    if (!display(index)) {
        index = displayCount();
        displays_.emplace_back();
    }

    const Ref<Node> replaced = std::exchange(displays_[index], node);
    if (replaced && replaced->parent() == this) replaced->remove();
    if (node->parent()) node->detach();
    if (index != shown_) node->setVisible(false);
    addChild(node);
}

void Bone::showDisplay(int index) {
    rest_[Property::Display] = static_cast<float>(index);
    revealDisplay(index);
    invalidate();
}

void Bone::setIgnoresMovement(bool ignores) {
    ignoresMovement_ = ignores;
    invalidate();
}

void Bone::applyPose() {
    posed_ = transformOf(pose_);
    setColor(parentBone_ ? tinted(pose_.color(), parentBone_->color()) : pose_.color());
    setOpacity(parentBone_ ? pose_.opacity() * parentBone_->opacity() / 255 : pose_.opacity());
    revealDisplay(static_cast<int>(pose_[Property::Display]));
}

void Bone::revealDisplay(int index) {
    if (index == shown_) return;
    if (Node* previous = display(std::exchange(shown_, index))) previous->setVisible(false);
    if (Node* next = display(index)) next->setVisible(true);
    if (auto* particles = dynamic_cast<ParticleSystem*>(display(index))) particles->restart();
}

void Bone::settle() const {
    if (armature_) armature_->settle();
}

void Bone::invalidate() {
    if (armature_) armature_->stale_ = true;
}

bool Bone::isHidden() const {
    return !isVisible() || pose_[Property::Visible] == 0 || (parentBone_ && parentBone_->isHidden());
}

Transform Bone::toParent() const {
    settle();
    const Transform own = posed_ * Node::toParent();
    return parentBone_ ? parentBone_->toParent() * own : own;
}

void Bone::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!children().empty() && !isHidden()) Node::visit(renderer, parentToWorld);
}

} // namespace rt
