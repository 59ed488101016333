#pragma once

#include "runtime/render/Paint.h"
#include "runtime/render/Program.h"
#include "runtime/render/Texture.h"

#include <memory>
#include <optional>
#include <vector>

namespace rt {

struct Vertex {
    Vec2 position{0, 0};
    Vec2 texCoord{0, 0}; ///< (0, 0) is the texture's top left corner and (1, 1) its bottom right one.
    VertexColor color;
};

/// Geometry for a node with a vertex shader of its own, which gets the positions in the node's space.
struct Mesh {
    enum class Shape { Triangles, Strip };

    Shape shape = Shape::Triangles;
    std::vector<Vertex> vertices;
    std::vector<float> extra; ///< Empty, or a number for each vertex, which goes to `extraSlot`.
    int extraSlot = Program::firstExtraSlot;
};

/// What the renderer has recorded and the GPU plays back. It holds what it draws with.
struct DrawList {
    /// Each open clip owns one bit of the stencil buffer.
    struct Stencil {
        std::uint8_t testedBits = 0;
        std::uint8_t writtenBit = 0; ///< While there is one, no colour is drawn.
        std::uint8_t value = 0;      ///< What the tested bits must be, or what the written one becomes.
        float alphaThreshold = 1;

        bool operator==(const Stencil&) const = default;
    };

    /// One draw call.
    struct Batch {
        Ref<Texture> texture;
        Ref<Program> program;
        Blend blend = Blend::Normal;
        std::optional<Rect> scissor;
        Stencil stencil;

        std::vector<Vertex> triangles; ///< In world space.
        Rect bounds;
        std::vector<Rect> pieces; ///< The box of each picture; `bounds` lies around them all.

        std::shared_ptr<const Mesh> mesh; ///< In place of the triangles.
        Transform meshToWorld;
        std::optional<Size> screenCopy; ///< The pixels of the target that replace the texture's beforehand.
    };

    std::vector<Batch> batches;
};

} // namespace rt
