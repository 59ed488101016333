#pragma once

#include "runtime/scene/Node.h"

/// Draws cross-hairs through a touch, for debugging.
class TouchPoint final : public rt::Node {
public:
    /// One that covers the parent; it is not added to it.
    static TouchPoint* touchPointWithParent(const rt::Node* parent);

    void setTouchPos(rt::Vec2 point) { touchPos = point; }
    void setTouchColor(rt::Color color) { setColor(color); }

private:
    void draw(rt::Renderer& renderer, const rt::Transform& toWorld) override;

    rt::Vec2 touchPos{0, 0};
};
