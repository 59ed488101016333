#pragma once

#include "runtime/core/Attachments.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"
#include "runtime/core/Scheduler.h"

#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Action;
class Program;
class Renderer;

/// One element of the scene tree. A parent holds its children. Lengths are design points, angles are degrees
/// clockwise, opacity runs from 0 to 255.
///
/// A node is "running" while it hangs below the director's scene; its actions and timers wait while it is
/// not. It may be removed from inside any of its own callbacks.
class Node : public Object {
public:
    static constexpr int noTag = -1;

    Node();
    Node(const Node&) = delete;
    ~Node() override;

    // The tree.

    /// Children draw by ascending z, in order of arrival within one z; a negative z draws behind the parent.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// Takes the node out of the tree and drops the actions and timers of it and everything below it.
    void remove();
    /// Takes the node out of the tree with its actions and timers kept. It lives to the end of the frame.
    void detach();
    void removeChildren();
    void removeChildWithTag(int tag);

    Node* parent() const { return parent_; }
    /// Whether the node is this one or lies anywhere below it.
    bool holds(const Node* node) const;
    /// In drawing order. Copy it before a loop that adds or removes children.
    const std::vector<Ref<Node>>& children() const { return children_; }
    Node* childWithTag(int tag) const;

    /// The first node of that name in this subtree, itself included; null when there is none or it is no `T`.
    template <class T = Node>
    T* find(std::string_view name) {
        return dynamic_cast<T*>(findNamed(name));
    }
    template <class T = Node>
    T* findByTag(int tag) {
        return dynamic_cast<T*>(findTagged(tag));
    }
    /// Like `find` for a node that the content must have: logs a fault when it is missing.
    template <class T = Node>
    T* require(std::string_view name) {
        T* node = find<T>(name);
        if (!node) reportMissing(name);
        return node;
    }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return z_; }
    void setZOrder(int z);
    bool isRunning() const { return running_; }

    /// Objects that live as long as this node.
    Attachments& attachments() { return attachments_; }

    // Place and shape.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float x) { scale_.x = x; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    /// The point that the node turns and scales around, as fractions of its size. Starts at (0, 0).
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    Size size() const { return size_; }
    void setSize(Size size);

    /// The node's own box in its own space.
    virtual Rect localBounds() const;
    /// That box in the parent's space, and in the world's.
    Rect bounds() const { return toParent()(localBounds()); }
    Rect worldBounds() const { return toWorld()(localBounds()); }

    virtual Transform toParent() const;
    Transform toWorld() const;
    Vec2 localToWorld(Vec2 point) const { return toWorld()(point); }
    Vec2 worldToLocal(Vec2 point) const { return toWorld().inverse()(point); }
    /// Where `position` lies in the world.
    Vec2 worldPosition() const { return parent_ ? parent_->localToWorld(position_) : position_; }

    // Look.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether it is running and neither it nor an ancestor is hidden.
    bool isShown() const;

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    /// Whether the children are tinted, or faded, together with this node. Both start off.
    void setCascadesColor(bool cascades) { cascadesColor_ = cascades; }
    void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }
    /// With what the ancestors hand down.
    Color shownColor() const;
    int shownOpacity() const;

    /// The shader program that draws this node alone; null is the standard one.
    Program* program() const { return program_; }
    void setProgram(Ref<Program> program) { program_ = std::move(program); }

    // Actions and timers.

    /// Several actions may run at once. Returns its argument; null does nothing.
    Action* run(Action* action);
    void stopAction(const Action* action);
    void stopActionWithTag(int tag);
    void stopActions();
    Action* actionWithTag(int tag) const;
    int actionCount() const { return static_cast<int>(actions_.size()); }

    /// Has `update` called in every frame, lowest priority first.
    void startUpdates(int priority = 0);
    void stopUpdates();
    virtual void update(float /*dt*/) {}

    /// Timers as the scheduler's, which wait and end with the node.
    void every(std::string_view key, float interval, Scheduler::Step step);
    void after(std::string_view key, float delay, std::function<void()> call);
    void cancelTimer(std::string_view key);
    void cancelTimers();

    /// Holds this node's actions and timers, not its children's. Joining the running scene ends a pause.
    void setPaused(bool paused);

    /// Advances the actions of all running nodes. The director calls it before the scheduler's tick.
    static void advanceActions(float dt);

    // The scene's side.

    /// The node has joined, or is leaving, the running scene. An override calls its base, which tells the
    /// children.
    virtual void onEnter();
    virtual void onExit();

    /// Draws this subtree. `parentToWorld` is the parent's `toWorld`.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);

protected:
    /// Which point of the node's box its `position` and its children's positions refer to.
    enum class Origin {
        Corner, ///< The anchor lies at `position`; children count from the lower left corner. The default.
        Anchor, ///< The anchor lies at `position`, and children count from it too. Widgets.
        FixedCorner ///< The lower left corner lies at `position`; the anchor is only the pivot. Layers.
    };
    void setOrigin(Origin origin) { origin_ = origin; }

    /// Draws the node itself, between the children of negative z and the others.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}
    /// What `visit` does once it knows that the node is visible and where it is.
    void drawWithChildren(Renderer& renderer, const Transform& toWorld);

    /// The size or the anchor has changed.
    virtual void onResized() {}
    /// A child has just been taken out.
    virtual void onChildRemoved(Node& /*child*/) {}

private:
    Node* findNamed(std::string_view name);
    Node* findTagged(int tag);
    void reportMissing(std::string_view name) const;
    void insertChild(Ref<Node> child);
    void leaveParent();
    void noteTimer();
    void dropActionsAndTimers();
    void advanceOwnActions(float dt);

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<Action>> actions_;
    Attachments attachments_;
    Ref<Program> program_;
    std::string name_;
    int tag_ = noTag;
    int z_ = 0;

    Vec2 position_{0, 0};
    Vec2 scale_{1, 1};
    Vec2 anchor_{0, 0};
    Size size_;
    float rotation_ = 0;
    Origin origin_ = Origin::Corner;

    Color color_;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;
    bool running_ = false;
    bool leaving_ = false;
    bool paused_ = true;
    bool hasTimers_ = false;
    bool listedForActions_ = false;
};

} // namespace rt
