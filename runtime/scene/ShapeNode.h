#pragma once

#include "runtime/scene/Node.h"

namespace rt {

/// Draws plain dots, lines and convex polygons, in the order in which they were added.
class ShapeNode final : public Node {
public:
    void addDot(Vec2 centre, float radius, Color color);
    void addLine(Vec2 from, Vec2 to, float width, Color color);
    void addPolygon(std::vector<Vec2> corners, Color color);
    void clear() { shapes_.clear(); }

private:
    struct Shape {
        std::vector<Vec2> corners;
        Color color;
    };

    void draw(Renderer& renderer, const Transform& toWorld) override;

    std::vector<Shape> shapes_;
};

} // namespace rt
