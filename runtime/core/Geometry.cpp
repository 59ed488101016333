/*
 * Does the plane arithmetic for rectangles and affine maps that is too long for the header.
 */
#include "runtime/core/Geometry.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace rt {

float length(Vec2 offset) {
    return glm::length(offset);
}

float distance(Vec2 from, Vec2 to) {
    return glm::distance(from, to);
}

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low = glm::max(origin(), other.origin());
    // Never below `low`, so the size cannot turn negative: spans 0 to 10 and 20 to 30 give low 20,
    // high 20, width 0.
    const Vec2 high = glm::max(low, glm::min(Vec2(maxX(), maxY()), Vec2(other.maxX(), other.maxY())));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect Transform::operator()(const Rect& rect) const {
    // Absolute values make the box upright and positive under any turn: a quarter turn takes a 4
    // by 2 rectangle to a reach of (2, 4).
    const Vec2 reach = glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height);
    return {(*this)(rect.centre()) - reach / 2.f, Size(reach.x, reach.y)};
}

Transform Transform::operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            (*this)(inner.origin)};
}

Transform Transform::inverse() const {
    constexpr float farAway = 1e9f;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {{0, 0}, {0, 0}, {farAway, farAway}};

    Transform result{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // The origin of `result` is still zero here, so this call applies just the inverted axes.
    result.origin = -result(origin);
    return result;
}

} // namespace rt
