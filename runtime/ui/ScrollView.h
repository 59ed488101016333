#pragma once

#include "runtime/ui/Panel.h"

namespace rt::ui {

/// A window onto a larger panel, `content`, which is dragged along one axis, glides on after a fling and
/// springs back from beyond its ends. It starts vertical, touchable, clipping and bouncing. A drag may begin
/// on a widget inside, whose press it then cancels.
class ScrollView : public Panel {
public:
    enum class Direction { Vertical, Horizontal };

    ScrollView();

    /// The content has moved.
    std::function<void()> onScroll;

    /// What scrolls: add children to it.
    Panel& content() const { return *content_; }
    /// The content is never smaller than the view. Its upper left corner stays where it is, as far as it can.
    void setContentSize(Size size);

    /// The content's lower left corner, from the view's. At rest x runs from 0 (left end) down to
    /// `minOffset().x`, and y from `minOffset().y` (top) up to 0 (bottom).
    Vec2 offset() const;
    Vec2 minOffset() const { return size().extent() - content_->size().extent(); }
    void setOffset(Vec2 offset);

    void setDirection(Direction direction) { direction_ = direction; }
    void setBounces(bool bounces) { bounces_ = bounces; }

    /// Glides and springs. An override calls its base.
    void update(float dt) override;
    void onEnter() override;

protected:
    /// Whether the present touch has become a drag.
    bool isDragging() const { return dragging_; }
    virtual void onScrolled();

    void followTouch(TouchPhase phase, const Touch& touch, Widget& target) override;
    void onResized() override;
    Widget* copyKind() const override;
    void cloneChildrenInto(Widget& copy) const override;

private:
    int axis() const { return direction_ == Direction::Horizontal ? 0 : 1; }
    Vec2 withinRange(Vec2 scrolled) const;
    float overshoot() const;
    void scrollTo(Vec2 scrolled);
    void scrollBy(float distance);
    void drag(const Touch& touch, Widget& target);
    void coast(float dt);

    Ref<Panel> content_;
    Size wantedContentSize_;
    Vec2 scrolled_{0, 0}; ///< From the view's upper left corner to the content's.
    Direction direction_ = Direction::Vertical;
    float speed_ = 0;   ///< Points a second.
    float dragged_ = 0; ///< Since the last frame.
    bool bounces_ = true;
    bool held_ = false;
    bool dragging_ = false;
};

} // namespace rt::ui
