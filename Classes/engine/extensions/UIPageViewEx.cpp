/*
 * Times each press and, on release, turns one page or settles back.
 */
#include "engine/extensions/UIPageViewEx.h"

#include "runtime/core/Clock.h"

namespace {

/// A flick must go further than this, in points, to choose a side.
constexpr float shortestFlick = 10;

std::uint32_t nowInMilliseconds() {
    return static_cast<std::uint32_t>(rt::clock::milliseconds());
}

} // namespace

void UIPageViewEx::onPagePressed(rt::Vec2 point) {
    pressPoint = point;
    pressTime = nowInMilliseconds();
}

void UIPageViewEx::onPageReleased(rt::Vec2 point) {
    // Unsigned subtraction survives the wrap: pressed at 4294967290 and released at 4 gives 10 ms.
    const auto elapsed = static_cast<float>(nowInMilliseconds() - pressTime);
    // Multiplying instead of dividing by the time allows for an elapsed time of 0.
    const bool isFlick = rt::distance(pressPoint, point) >= boundarySpeed * elapsed;
    const float flick = isFlick ? point.x - pressPoint.x : 0;
    const float third = size().width / 3;

    if (pageShift() <= -third || flick < -shortestFlick)
        turnBy(1);
    else if (pageShift() >= third || flick > shortestFlick)
        turnBy(-1);
}

void UIPageViewEx::turnBy(int pages) {
    // Where there is no page to turn to, the shift is undone.
    if (page(currentPage() + pages))
        scrollToPage(currentPage() + pages);
    else
        scrollPages(-pageShift());
}
