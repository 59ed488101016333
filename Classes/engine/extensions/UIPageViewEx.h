#pragma once

#include "engine/extensions/UIPageViewNoLoop.h"

#include <cstdint>

/// A page view with stretchy ends that turns on a flick, or on a drag of a third of its width.
class UIPageViewEx final : public UIPageViewNoLoop {
public:
    /// The speed, in points per millisecond, from which a release is a flick.
    void setBoundarySpeed(float speed) { boundarySpeed = speed; }

private:
    void onPagePressed(rt::Vec2 point) override;
    void onPageReleased(rt::Vec2 point) override;
    void turnBy(int pages);

    rt::Vec2 pressPoint{0, 0};
    std::uint32_t pressTime = 0; ///< Milliseconds; wraps around.
    float boundarySpeed = 1;
};
