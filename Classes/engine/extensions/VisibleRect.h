#pragma once

#include "runtime/core/Geometry.h"

/// The visible part of the world and its nine reference points. It is measured once and never again.
class VisibleRect final {
public:
    static rt::Rect getVisibleRect();

    static rt::Vec2 leftTop() { return at(0, 1); }
    static rt::Vec2 top() { return at(0.5f, 1); }
    static rt::Vec2 rightTop() { return at(1, 1); }
    static rt::Vec2 left() { return at(0, 0.5f); }
    static rt::Vec2 center() { return at(0.5f, 0.5f); }
    static rt::Vec2 right() { return at(1, 0.5f); }
    static rt::Vec2 leftBottom() { return at(0, 0); }
    static rt::Vec2 bottom() { return at(0.5f, 0); }
    static rt::Vec2 rightBottom() { return at(1, 0); }

private:
    static rt::Vec2 at(float shareOfWidth, float shareOfHeight);
};
