#pragma once

#include "runtime/ui/Widget.h"

#include <cmath>

namespace rt::ui {

/// How far a view's content should follow this step of a touch along an axis (0 is x, 1 is y), in the view's
/// space. A finger may wander a little before `dragging` turns true; from then on `target` is not pressed.
inline float dragStep(const Widget& view, int axis, const Touch& touch, Widget& target, bool& dragging) {
    constexpr float slop = 10;
    const Vec2 from = dragging ? touch.previousLocation : touch.startLocation;
    const float step = (view.worldToLocal(touch.location) - view.worldToLocal(from))[axis];
    dragging = dragging || std::abs(step) > slop;
    if (!dragging) return 0;

    target.abandonPress();
    return step;
}

} // namespace rt::ui
