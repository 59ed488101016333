/*
 * Cuts a frame down to a percentage by drawing it as one polygon, whose outline is built anew for
 * each draw. The outline is in fractions of the frame, y up; the same scaled point gives both
 * position and texture coordinate, so the picture is cut off and not squeezed.
 */
#include "runtime/scene/ProgressSprite.h"

#include "runtime/render/Renderer.h"
#include "runtime/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {
namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

/// Clockwise from twelve o'clock, from 0 to a full turn.
float bearingOf(Vec2 direction) {
    // With x first, the angle runs from the y axis: (1, 0) gives a quarter turn, (-1, 0) minus a
    // quarter, which becomes three quarters.
    const float angle = std::atan2(direction.x, direction.y);
    return angle < 0 ? angle + fullTurn : angle;
}

/// Where a ray from a point inside the unit square leaves it.
Vec2 rimPoint(Vec2 from, float bearing) {
    const Vec2 direction{std::sin(bearing), std::cos(bearing)};
    // Longer than the square's diagonal, about 1.41, so that a wall sets the final reach.
    float reach = 2;
    for (int axis = 0; axis < 2; ++axis) {
        const float wall = direction[axis] > 0 ? 1 : 0;
        if (direction[axis] != 0) reach = std::min(reach, (wall - from[axis]) / direction[axis]);
    }
    return from + direction * reach;
}

} // namespace

ProgressSprite::ProgressSprite(SpriteFrame* frame, Style style) : frame_(frame), style_(style) {
    setAnchor(centreAnchor);
    if (frame) setSize(frame->size());
}

void ProgressSprite::setPercentage(float percentage) {
    // NaN fails the comparison and becomes 0.
    percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

std::vector<Vec2> ProgressSprite::barOutline() const {
    const Vec2 extent{percentage_ / 100, 1};
    // At 40 percent, a midpoint x of 0.5 gives a bar from 0.3 to 0.7, and one of 0 gives 0 to 0.4.
    const Vec2 low = midpoint_ * (1.f - extent);
    const Vec2 high = low + extent;
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

std::vector<Vec2> ProgressSprite::radialOutline() const {
    const float sweep = fullTurn * percentage_ / 100;
    std::vector<Vec2> outline{midpoint_, {midpoint_.x, 1}};
    // Clockwise, to keep the outline in order. At 25 percent around the centre the sweep is 90
    // degrees: (1, 1) at 45 is taken, (1, 0) at 135 is not, and the rim point is (1, 0.5).
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}, Vec2{0, 1}})
        if (bearingOf(corner - midpoint_) < sweep) outline.push_back(corner);
    outline.push_back(rimPoint(midpoint_, sweep));
    return outline;
}

void ProgressSprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (!frame_ || !frame_->texture() || percentage_ == 0) return;
    const Rect box = frame_->pixelBox();
    const Paint paint = paintOf(*this);
    std::vector<Vertex> corners;
    for (const Vec2 fraction : style_ == Style::Bar ? barOutline() : radialOutline()) {
        const Vec2 point = box.origin() + box.size().extent() * fraction;
        corners.push_back({toWorld(point), frame_->texCoordAt(point), paint.vertexColor()});
    }
    renderer.drawPolygon(*frame_->texture(), corners, paint.blend, paint.program);
}

} // namespace rt
