/*
 * Carries a touch from its start to its end or cancellation and passes it to the registered
 * listeners. Plain events depend on where the touch began, while reportDrag offers drags to all
 * listeners, during moves and again on release. The fired flag is cleared when a touch begins and
 * set by the first tap or drag, which is why a long drag reported early is not repeated when the
 * finger lifts.
 */
#include "engine/extensions/TouchLayer.h"

#include <cmath>

namespace {

/// A tap stays within this many points of its start, and a drag goes further.
constexpr float tapRadius = 10;
/// How far a drag must go to count before the finger lifts.
constexpr float earlyDragDistance = 200;

/// The longer of a touch's ways along the two axes.
float reachOf(const rt::Touch& touch) {
    const rt::Vec2 way = touch.location - touch.startLocation;
    return std::max(std::abs(way.x), std::abs(way.y));
}

} // namespace

TouchLayer::TouchLayer() {
    setSwallowsTouches(false);
    listenForTouch(0);
}

void TouchLayer::addEventListener(Callback callback, rt::Rect rect) {
    if (callback) listeners.push_back({std::move(callback), rect});
}

template <class Visitor>
void TouchLayer::forEachListener(Visitor visitor) {
    // The count is fixed first, so a listener added by a callback waits for the next round.
    // Indexing matters too: push_back on a deque invalidates its iterators but not references to
    // its elements.
    for (std::size_t i = 0, count = listeners.size(); i < count; ++i) visitor(listeners[i]);
}

bool TouchLayer::onTouchBegan(const rt::Touch& touch) {
    forEachListener([&](Listener& listener) {
        if (listener.rect.contains(touch.location)) listener.callback(EventType::Began, touch);
        listener.fired = false;
    });
    return true;
}

void TouchLayer::onTouchMoved(const rt::Touch& touch) {
    forEachListener([&](Listener& listener) {
        if (listener.rect.contains(touch.startLocation)) listener.callback(EventType::Moved, touch);
    });
    reportDrag(touch, earlyDragDistance);
}

void TouchLayer::onTouchEnded(const rt::Touch& touch) {
    forEachListener([&](Listener& listener) {
        const bool endsInside = listener.rect.contains(touch.location);
        if (listener.rect.contains(touch.startLocation))
            listener.callback(endsInside ? EventType::EndedInside : EventType::EndedOutside, touch);
        // A reach of exactly 10 is neither a tap here nor a drag in reportDrag.
        if (endsInside && reachOf(touch) < tapRadius) listener.fireOnce(EventType::Tap, touch);
    });
    reportDrag(touch, 0);
}

void TouchLayer::onTouchCancelled(const rt::Touch& touch) {
    forEachListener([&](Listener& listener) {
        if (listener.rect.contains(touch.startLocation)) listener.callback(EventType::EndedOutside, touch);
    });
}

void TouchLayer::reportDrag(const rt::Touch& touch, float threshold) {
    if (reachOf(touch) <= tapRadius || reachOf(touch) <= threshold) return;

    const rt::Vec2 way = touch.location - touch.startLocation;
    const EventType sideways = way.x > 0 ? EventType::DragRight : EventType::DragLeft;
    const EventType upright = way.y > 0 ? EventType::DragUp : EventType::DragDown;
    forEachListener([&](Listener& listener) {
        // Sideways is tested first: during a move, a way of (210, 250) is DragRight, while (50,
        // 250) is DragUp.
        listener.fireOnce(std::abs(way.x) > threshold ? sideways : upright, touch);
    });
}

void TouchLayer::Listener::fireOnce(EventType type, const rt::Touch& touch) {
    if (!std::exchange(fired, true)) callback(type, touch);
}
