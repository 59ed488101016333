#pragma once

#include "runtime/render/DrawList.h"
#include "runtime/render/SpriteFrame.h"

#include <span>

namespace rt {

/// Records what the nodes draw, in as few draw calls as give the same picture. It needs no GL.
///
/// Pictures that share a texture and a program go into one batch, also when others were drawn in between, as
/// long as those lie elsewhere. What lies outside the view or the scissor is dropped.
class Renderer final {
public:
    enum class Target { Screen, Texture };

    /// The view reaches from (0, 0) to `view` in world space.
    explicit Renderer(Size view, Target target = Target::Screen);

    /// Stretches the frame's untrimmed box over `box`. A negative width or height mirrors it.
    void drawFrame(const SpriteFrame& frame, const Rect& box, const Transform& toWorld, const Paint& paint);
    /// Like `drawFrame`, but only `centre` stretches both ways and the corners keep their size. `centre`
    /// counts from the untrimmed frame's top left corner, y down; an empty one means the middle third.
    void drawNineGrid(const SpriteFrame& frame, Rect centre, const Rect& box, const Transform& toWorld,
                      const Paint& paint);
    void fillRect(const Rect& box, const Transform& toWorld, const Paint& paint);
    /// A fan of triangles around the first corner, in world space. The corners bring their own colours.
    void drawPolygon(Texture& texture, std::span<const Vertex> corners, Blend blend, Program* program);

    /// A draw call of its own. The texture may be null.
    void drawMesh(std::shared_ptr<const Mesh> mesh, Texture* texture, Program* program,
                  const Transform& toWorld);
    /// Like `drawMesh`, after the texture has been overwritten with the lower left `pixels` of what is drawn
    /// so far, bottom row first.
    void drawMeshOverScreenCopy(std::shared_ptr<const Mesh> mesh, Texture& texture, Size pixels,
                                Program* program, const Transform& toWorld);

    /// Limits drawing to an upright rectangle of the world, within any limit that is in force.
    void pushScissor(const Rect& area);
    void popScissor();

    /// What is drawn from here to `beginClipped` is not shown but forms a mask: all of it at a threshold of
    /// 1, otherwise its pixels whose alpha lies above the threshold. Clips nest eight deep.
    void beginMask(float alphaThreshold);
    /// From here to `endClipped`, drawing shows only inside the mask, or only outside it.
    void beginClipped(bool inverted);
    void endClipped();

    const DrawList& drawList() const { return list_; }
    int drawCalls() const { return static_cast<int>(list_.batches.size()); }

private:
    struct MaskPiece {
        Ref<Texture> texture;
        std::vector<Vertex> corners;
    };
    struct Clip {
        DrawList::Stencil outer;
        DrawList::Stencil writing;
        std::vector<MaskPiece>
            mask; ///< Drawn again to wipe it, which is far cheaper than clearing the buffer.
    };

    Rect visibleArea() const { return scissors_.empty() ? view_ : scissors_.back(); }
    std::optional<Rect> scissor() const;
    void drawPart(const SpriteFrame& frame, const Rect& part, const Rect& box, const Transform& toWorld,
                  const Paint& paint);
    DrawList::Batch& batchFor(Texture& texture, Program* program, Blend blend, const Rect& bounds);
    DrawList::Batch& startBatch(Texture& texture, Program* program, Blend blend, const Rect& bounds);

    DrawList list_;
    Rect view_;
    Target target_;
    std::vector<Rect> scissors_;
    std::vector<Clip> clips_;
    DrawList::Stencil stencil_;
};

} // namespace rt
