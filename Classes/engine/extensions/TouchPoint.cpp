/*
 * Draws a horizontal and a vertical bar across the node and a square dot where they cross.
 */
#include "engine/extensions/TouchPoint.h"

#include "runtime/render/Renderer.h"

namespace {

constexpr float lineWidth = 10;
constexpr rt::Size dotSize{30, 30};

} // namespace

TouchPoint* TouchPoint::touchPointWithParent(const rt::Node* parent) {
    auto* point = rt::make<TouchPoint>();
    // The size is taken once; the parent itself is not kept.
    point->setSize(parent->size());
    return point;
}

void TouchPoint::draw(rt::Renderer& renderer, const rt::Transform& toWorld) {
    const rt::Paint paint{color()};
    // Half the width is taken off to centre the bar: y = 100 fills 95 to 105.
    renderer.fillRect({0, touchPos.y - lineWidth / 2, size().width, lineWidth}, toWorld, paint);
    renderer.fillRect({touchPos.x - lineWidth / 2, 0, lineWidth, size().height}, toWorld, paint);
    renderer.fillRect({touchPos - dotSize.centre(), dotSize}, toWorld, paint);
}
