#pragma once

#include "runtime/scene/Layer.h"

#include <deque>
#include <functional>

/// Turns touches into presses, taps and drags for its listeners, without swallowing them.
class TouchLayer final : public rt::Layer {
public:
    /// The first four are told only for a touch that began in the listener's rectangle. A touch gives a
    /// listener at most one of the others; drags count wherever they happen.
    enum class EventType {
        Began = 0,
        Moved = 1,
        EndedOutside = 2, ///< Or cancelled.
        EndedInside = 3,
        Tap = 4,
        DragLeft = 5,
        DragRight = 6,
        DragUp = 7,
        DragDown = 8
    };
    using Callback = std::function<void(EventType, const rt::Touch&)>;

    TouchLayer();

    /// `rect` is in world points.
    void addEventListener(Callback callback, rt::Rect rect);

    bool onTouchBegan(const rt::Touch& touch) override;
    void onTouchMoved(const rt::Touch& touch) override;
    void onTouchEnded(const rt::Touch& touch) override;
    void onTouchCancelled(const rt::Touch& touch) override;

private:
    struct Listener {
        Callback callback;
        rt::Rect rect;
        bool fired = false; ///< This touch has given it a tap or a drag.

        void fireOnce(EventType type, const rt::Touch& touch);
    };

    template <class Visitor>
    void forEachListener(Visitor visitor);
    void reportDrag(const rt::Touch& touch, float threshold);

    std::deque<Listener> listeners; ///< A deque, since a callback may add to it while it runs.
};
