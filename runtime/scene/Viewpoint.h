#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"

#include <glm/vec3.hpp>

namespace rt {

class Node;

using Vec3 = glm::vec3;

/// The third dimension of a node, kept among its attachments. The node and its children are drawn as seen,
/// without perspective, from an eye that looks at the node's anchor. Touches and drawing order ignore it.
class Viewpoint final : public Object {
public:
    /// Attaches one when the node has none.
    static Viewpoint& of(Node& node);

    /// Only its direction matters. It starts straight in front, where nothing changes.
    Vec3 eye{0, 0, 1};
    /// How far the node floats in front of its plane.
    float vertexZ = 0;

    /// From the node's space to what the eye sees of it.
    Transform projection(const Node& node) const;
};

} // namespace rt
