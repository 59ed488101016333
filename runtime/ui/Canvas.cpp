#include "runtime/ui/Canvas.h"

#include <ranges>

namespace rt::ui {
namespace {

bool shutsOut(const Widget& widget, Vec2 point) {
    return !widget.isEnabled() || (widget.clips() && !widget.contains(point));
}

/// Searches against the drawing order.
Widget* topmostAt(Node& node, Vec2 point) {
    auto* widget = dynamic_cast<Widget*>(&node);
    if (!node.isVisible() || (widget && shutsOut(*widget, point))) return nullptr;

    const bool isHit = widget && widget->isTouchable() && widget->contains(point);
    for (Node* child : node.children() | std::views::reverse) {
        if (isHit && child->zOrder() < 0) break;
        if (dynamic_cast<Canvas*>(child)) continue;
        if (Widget* found = topmostAt(*child, point)) return found;
    }
    return isHit ? widget : nullptr;
}

} // namespace

Canvas::Canvas() {
    listenForTouch(0);
}

Widget* Canvas::widgetAt(Vec2 point) {
    if (!isShown()) return nullptr;
    for (const Node* above = parent(); above; above = above->parent())
        if (auto* widget = dynamic_cast<const Widget*>(above); widget && shutsOut(*widget, point))
            return nullptr;
    return topmostAt(*this, point);
}

bool Canvas::onTouchBegan(const Touch& touch) {
    Widget* widget = widgetAt(touch.location);
    // A second finger presses nothing, but must not slip through a widget either.
    if (target_ && touch.id != finger_) return widget != nullptr;

    const Ref<Widget> held = widget;
    // The end of this finger's last touch is lost when the canvas is switched off meanwhile.
    if (target_) finishTouch(TouchPhase::Cancelled, target_->touch());
    if (!widget) return false;

    target_ = widget;
    finger_ = touch.id;
    widget->deliverTouch(TouchPhase::Began, touch);
    return true;
}

void Canvas::onTouchMoved(const Touch& touch) {
    if (target_ && touch.id == finger_) target_->deliverTouch(TouchPhase::Moved, touch);
}

void Canvas::onTouchEnded(const Touch& touch) {
    if (!target_) return;
    const bool canBeReleased = target_->isTouchable() && isOnScreen(*target_);
    finishTouch(canBeReleased ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
}

void Canvas::onTouchCancelled(const Touch& touch) {
    finishTouch(TouchPhase::Cancelled, touch);
}

void Canvas::onExit() {
    if (target_) finishTouch(TouchPhase::Cancelled, target_->touch());
    Layer::onExit();
}

void Canvas::finishTouch(TouchPhase phase, const Touch& touch) {
    if (touch.id != finger_) return;
    if (Widget* widget = std::exchange(target_, nullptr)) widget->deliverTouch(phase, touch);
}

} // namespace rt::ui
