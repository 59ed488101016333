/*
 * Projects a node's plane straight along the eye's direction, as a flat transform that leaves the
 * anchor in place while vertexZ is 0.
 */
#include "runtime/scene/Viewpoint.h"

#include "runtime/scene/Node.h"

#include <glm/geometric.hpp>

namespace rt {

Viewpoint& Viewpoint::of(Node& node) {
    if (!node.attachments().get<Viewpoint>()) node.attachments().set(make<Viewpoint>());
    return *node.attachments().get<Viewpoint>();
}

Transform Viewpoint::projection(const Node& node) const {
    // A zero vector has no direction and cannot be normalized.
    if (glm::length(eye) == 0) return {};
    const Vec3 toEye = glm::normalize(eye);
    const Vec3 across{toEye.z, 0, -toEye.x};
    // From straight above or below, the cross product of the y axis and toEye is zero, so the x
    // axis stands in.
    const Vec3 right = glm::length(across) > 0 ? glm::normalize(across) : Vec3(1, 0, 0);
    const Vec3 up = glm::cross(toEye, right);

    const Vec2 pivot = node.localBounds().origin() + node.anchor() * node.size().extent();
    Transform seen{{right.x, up.x}, {right.y, up.y}};
    seen.origin = pivot - seen(pivot) + Vec2(right.z, up.z) * vertexZ;
    return seen;
}

} // namespace rt
