#pragma once

#include "runtime/scene/Layer.h"

namespace rt {

/// A window onto a larger container, which one finger drags and flings and two fingers zoom. It needs no
/// canvas and lets its touches through. Its own size is that of the window.
///
/// The offset is the container's position: (0, 0) shows its lower left corner.
class PanView : public Layer {
public:
    enum class Direction { Horizontal = 0, Vertical = 1, Both = 2 };

    /// Makes an empty container when none is given.
    explicit PanView(Size viewSize = {}, Node* container = nullptr);

    Node* container() const { return container_; }
    /// The window, in the world.
    Rect viewRect() const { return worldBounds(); }
    /// Whether some of a child of the container lies in the window.
    bool shows(const Node& child) const;

    Vec2 offset() const { return container_->position(); }
    Vec2 minOffset() const { return size().extent() - container_->size().extent() * container_->scale(); }
    /// Kept within the limits unless the view bounces.
    virtual void setOffset(Vec2 offset);

    float zoom() const { return container_->scale().x; }
    /// Keeps the point between the fingers, or else the window's centre, where it is.
    void setZoom(float zoom);
    void zoomOver(float seconds, float zoom);
    /// Both start at 1.
    void setZoomLimits(float least, float most);

    Direction direction() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    void setClips(bool clips) { clips_ = clips; }
    bool isDragging() const { return dragging_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

protected:
    virtual void onScrolled() {}
    virtual void onZoomed() {}
    /// The finger has let go while moving by `velocity` a frame.
    virtual void fling(Vec2 velocity);

    /// Whether one finger is down and has not begun to drag.
    bool isTapping() const { return fingers_.size() == 1 && !moved_; }
    /// The nearest offset within the limits. Content that is too small rests at the top left.
    Vec2 restingOffset() const;

private:
    Vec2 alongDirection(Vec2 movement) const;
    float fingerSpread() const;
    void drag(Vec2 point);
    void glide();
    void lift(int finger);

    Ref<Node> container_;
    std::map<int, Vec2> fingers_; ///< World points, by touch id.
    Vec2 touchPoint_{0, 0};       ///< In the view's space.
    Vec2 velocity_{0, 0};
    float pinchSpread_ = 0; ///< In the container's space; 0 without a pinch.
    float leastZoom_ = 1;
    float mostZoom_ = 1;
    Direction direction_ = Direction::Both;
    bool bounces_ = true;
    bool clips_ = true;
    bool dragging_ = false;
    bool moved_ = false;
};

} // namespace rt
