/*
 * Keeps the scene tree consistent and carries running state, placement, look and drawing through
 * it. Parents hold children by `Ref` while `parent_` is a plain pointer, so every change has to
 * update both sides. `onEnter` and `onExit` pass the running state down, and `visit` draws in the
 * order of `children_`, which `insertChild` keeps sorted by z.
 */
#include "runtime/scene/Node.h"

#include "runtime/core/Log.h"
#include "runtime/render/Tint.h"
#include "runtime/scene/Action.h"
#include "runtime/scene/Viewpoint.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace rt {

Node::Node() = default;

Node::~Node() {
    if (hasTimers_) Scheduler::shared().cancelAll(this);
    // A child that something else still holds outlives this node, and its plain pointer would
    // dangle.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

void Node::addChild(Node* child) {
    if (!RT_ASSERT(child, "a child must not be null")) return;
    if (!RT_ASSERT(!child->parent_, "the child already has a parent")) return;
    // A node below its own child would leave the tree in a loop that nothing draws or frees.
    if (!RT_ASSERT(!child->holds(this), "a node cannot be its own descendant")) return;

    // Keeps the child alive through `onEnter`, which may remove it again.
    const Ref<Node> held = child;
    child->parent_ = this;
    insertChild(held);
    if (running_) child->onEnter();
}

bool Node::holds(const Node* node) const {
    for (; node; node = node->parent_)
        if (node == this) return true;
    return false;
}

void Node::addChild(Node* child, int z) {
    // Set before the insertion, which sorts by it. A child that has a parent keeps its z, since
    // that parent's list is sorted by it.
    if (child && !child->parent_) child->z_ = z;
    addChild(child);
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->tag_ = tag;
    addChild(child, z);
}

void Node::insertChild(Ref<Node> child) {
    // The upper bound lies behind equal values: a new 0 among 0, 0, 1 goes to index 2.
    const auto place =
        std::ranges::upper_bound(children_, child->z_, {}, [](Node* node) { return node->z_; });
    children_.insert(place, std::move(child));
}

void Node::remove() {
    if (!parent_) return;
    const Ref<Node> held = this;
    leaveParent();
    dropActionsAndTimers();
}

void Node::detach() {
    holdForFrame();
    leaveParent();
}

void Node::leaveParent() {
    // An exit handler may still look at its parent, and may itself remove the node.
    if (parent_ && running_ && !leaving_) {
        leaving_ = true;
        onExit();
        leaving_ = false;
    }
    // Null if the exit handler has already removed the node, so the parent is told only once.
    if (Node* parent = std::exchange(parent_, nullptr)) {
        std::erase(parent->children_, this);
        parent->onChildRemoved(*this);
    }
}

void Node::removeChildren() {
    // Exit handlers may change the list, so the loop runs over a copy and skips children that have
    // since left.
    for (const Ref<Node>& child : std::vector(children_))
        if (child->parent_ == this) child->remove();
}

void Node::removeChildWithTag(int tag) {
    if (Node* child = childWithTag(tag)) child->remove();
}

Node* Node::childWithTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](Node* child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::findNamed(std::string_view name) {
    if (name_ == name) return this;
    for (Node* child : children_)
        if (Node* found = child->findNamed(name)) return found;
    return nullptr;
}

Node* Node::findTagged(int tag) {
    if (tag_ == tag) return this;
    for (Node* child : children_)
        if (Node* found = child->findTagged(tag)) return found;
    return nullptr;
}

void Node::reportMissing(std::string_view name) const {
    logFault("No widget \"%s\" of the expected kind below \"%s\".", std::string(name).c_str(), name_.c_str());
}

void Node::setZOrder(int z) {
    z_ = z;
    if (!parent_) return;
    // Erasing may drop the last other reference. The node rejoins behind its equals in z, without
    // leaving the running scene.
    const Ref<Node> held = this;
    std::erase(parent_->children_, this);
    parent_->insertChild(held);
}

void Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    onResized();
}

void Node::setSize(Size size) {
    size_ = size;
    onResized();
}

Rect Node::localBounds() const {
    return {origin_ == Origin::Anchor ? -anchor_ * size_.extent() : Vec2(0, 0), size_};
}

Transform Node::toParent() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, position_};
    if (rotation_ != 0) {
        const float angle = glm::radians(rotation_);
        const float sine = std::sin(angle);
        const float cosine = std::cos(angle);
        // Clockwise with y up: at 90 degrees the x axis becomes (0, -1) and points down.
        transform.xAxis = Vec2(cosine, -sine) * scale_.x;
        transform.yAxis = Vec2(sine, cosine) * scale_.y;
    }
    if (origin_ == Origin::Anchor) return transform;

    const Vec2 pivot = anchor_ * size_.extent();
    const Vec2 movedPivot = transform.xAxis * pivot.x + transform.yAxis * pivot.y;
    // With size 100 by 100, a centre anchor and scale 2, the pivot (50, 50) moves to (100, 100).
    // FixedCorner shifts by (-50, -50), which keeps the centre in place; Corner shifts by (-100,
    // -100), which puts the anchor at `position_`.
    transform.origin += origin_ == Origin::FixedCorner ? pivot - movedPivot : -movedPivot;
    return transform;
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

bool Node::isShown() const {
    return running_ && visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

Color Node::shownColor() const {
    return parent_ && parent_->cascadesColor_ ? tinted(color_, parent_->shownColor()) : color_;
}

int Node::shownOpacity() const {
    // Whole-number division rounds down: 128 below a parent of 128 shows as 64.
    return parent_ && parent_->cascadesOpacity_ ? opacity_ * parent_->shownOpacity() / 255 : opacity_;
}

void Node::onEnter() {
    running_ = true;
    setPaused(false);
    // A handler may take this node out, which ends the entering, or add a child, which `addChild`
    // has then already entered.
    for (const Ref<Node>& child : std::vector(children_))
        if (running_ && child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onExit() {
    running_ = false;
    setPaused(true);
    for (const Ref<Node>& child : std::vector(children_))
        if (child->parent_ == this && child->running_) child->onExit();
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!visible_) return;
    const Transform toWorld = parentToWorld * toParent();
    const auto* viewpoint = attachments_.get<Viewpoint>();
    // The projection reaches the children too, but only in drawing: `toWorld()` leaves it out.
    drawWithChildren(renderer, viewpoint ? toWorld * viewpoint->projection(*this) : toWorld);
}

void Node::drawWithChildren(Renderer& renderer, const Transform& toWorld) {
    // One iterator serves both loops, so nothing may add or remove children while they are drawn.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; child != children_.end(); ++child) (*child)->visit(renderer, toWorld);
}

} // namespace rt
