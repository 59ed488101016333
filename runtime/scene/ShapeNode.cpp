/*
 * Keeps every shape as a coloured polygon in the node's own space and turns it into vertices only
 * when drawn, so that later changes of position or opacity need no rebuilding.
 */
#include "runtime/scene/ShapeNode.h"

#include "runtime/render/Renderer.h"

#include <cmath>
#include <numbers>

namespace rt {

void ShapeNode::addDot(Vec2 centre, float radius, Color color) {
    constexpr int sides = 32;
    std::vector<Vec2> corners;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / sides;
        corners.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    addPolygon(std::move(corners), color);
}

void ShapeNode::addLine(Vec2 from, Vec2 to, float width, Color color) {
    // Equal ends have no direction, and the division by their distance below would be by zero.
    if (from == to) return;
    // The line's direction turned a quarter, half the width long. From (0, 0) to (10, 0) with
    // width 4 it is (0, 2), so the corners lie at y -2 and 2.
    const Vec2 side = Vec2(from.y - to.y, to.x - from.x) * (width / 2 / distance(from, to));
    addPolygon({from - side, to - side, to + side, from + side}, color);
}

void ShapeNode::addPolygon(std::vector<Vec2> corners, Color color) {
    shapes_.push_back({std::move(corners), color});
}

void ShapeNode::draw(Renderer& renderer, const Transform& toWorld) {
    for (const Shape& shape : shapes_) {
        const VertexColor color = Paint{shape.color, shownOpacity()}.vertexColor();
        std::vector<Vertex> vertices;
        for (const Vec2 corner : shape.corners) vertices.push_back({toWorld(corner), {0, 0}, color});
        // On a white texture the vertex colour alone shows, so one texture coordinate does for all
        // corners.
        renderer.drawPolygon(*Texture::white(), vertices, Blend::Normal, program());
    }
}

} // namespace rt
