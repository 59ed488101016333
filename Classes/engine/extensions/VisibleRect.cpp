/*
 * Takes the window size once it is known and places points as shares of it.
 */
#include "engine/extensions/VisibleRect.h"

#include "runtime/scene/Director.h"

rt::Rect VisibleRect::getVisibleRect() {
    static rt::Rect visible;
    // An empty size is not kept for good: the next call measures again.
    if (visible.size() == rt::Size()) visible = {{0, 0}, rt::windowSize()};
    return visible;
}

rt::Vec2 VisibleRect::at(float shareOfWidth, float shareOfHeight) {
    const rt::Rect visible = getVisibleRect();
    return {visible.x + visible.width * shareOfWidth, visible.y + visible.height * shareOfHeight};
}
