/*
 * Hands touches to the base image, but with cancelling on it keeps moves to itself and gives up
 * the press beyond 5 points on either axis.
 */
#include "engine/extensions/UIImageViewEx.h"

#include <cmath>

namespace {

constexpr float moveTolerance = 5;

} // namespace

void UIImageViewEx::handleTouch(rt::TouchPhase phase, const rt::Touch& touch) {
    if (phase != rt::TouchPhase::Moved || !scrolledCancellable) return Image::handleTouch(phase, touch);

    const rt::Vec2 way = touch.location - touch.startLocation;
    if (std::abs(way.x) > moveTolerance || std::abs(way.y) > moveTolerance) abandonPress();
}
