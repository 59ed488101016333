/*
 * Turns frames, nine-part grids, filled boxes and polygons into triangles in the batches of a draw
 * list, while a mesh gets a batch to itself. The picture calls narrow down through `drawPart` to
 * `drawPolygon`, which culls, notes mask pieces and asks `batchFor` where the triangles belong.
 * The scissor stack and the stencil state are read at that moment, so changing them affects later
 * drawing only. `beginMask`, `beginClipped` and `endClipped` must follow one another in that
 * order, with inner clips closed before outer ones.
 */
#include "runtime/render/Renderer.h"

#include "runtime/core/Log.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rt {
namespace {

/// How many batches a picture may be moved ahead of. It bounds the cost of the search.
constexpr int furthestReach = 24;
/// A batch of more pictures than this counts as filling its box.
constexpr std::size_t mostPiecesSearched = 256;
constexpr std::size_t stencilBits = 8;

// Does not sort its corners: a high below the low gives a negative size, which `drawNineGrid`
// needs for mirrored boxes.
Rect boxAround(Vec2 low, Vec2 high) {
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Needs at least one corner. The size is never negative, even when the picture is mirrored, so
// culling can rely on it.
Rect boundsOf(std::span<const Vertex> corners) {
    Vec2 low = corners.front().position;
    Vec2 high = low;
    for (const Vertex& corner : corners) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    return boxAround(low, high);
}

Rect united(const Rect& a, const Rect& b) {
    return boxAround({std::min(a.x, b.x), std::min(a.y, b.y)},
                     {std::max(a.maxX(), b.maxX()), std::max(a.maxY(), b.maxY())});
}

/// Pictures that merely touch share no pixel.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
}

bool drawsInto(const DrawList::Batch& batch, const Rect& area) {
    if (!overlap(batch.bounds, area)) return false;
    // Past the limit the answer is a cautious yes, which can cost an extra batch but never a wrong
    // picture.
    return batch.pieces.size() > mostPiecesSearched ||
           std::any_of(batch.pieces.rbegin(), batch.pieces.rend(),
                       [&](const Rect& piece) { return overlap(piece, area); });
}

/// Where `inner` lands when `from` is stretched over `to`.
Rect stretched(const Rect& inner, const Rect& from, const Rect& to) {
    // `from` must have area, since this divides by its size, but `to` may be negative. With
    // `inner` {2, 0, 4, 4}, `from` {0, 0, 8, 8} and `to` {100, 0, -16, 8}, the scale is (-2, 1)
    // and the result {96, 0, -8, 4}.
    const Vec2 scale = to.size().extent() / from.size().extent();
    const Vec2 extent = inner.size().extent() * scale;
    return {to.origin() + (inner.origin() - from.origin()) * scale, {extent.x, extent.y}};
}

bool hasArea(const Rect& rect) {
    return rect.width > 0 && rect.height > 0;
}

/// The four lines that cut a length into two ends and a middle. Ends that do not fit shrink alike.
std::array<float, 4> gridLines(float start, float length, float firstEnd, float lastEnd) {
    const float ends = firstEnd + lastEnd;
    const float fit = std::copysign(ends > std::abs(length) ? std::abs(length) / ends : 1.f, length);
    return {start, start + firstEnd * fit, start + length - lastEnd * fit, start + length};
}

// With premultiplied colour, light without alpha still shows, so alpha alone does not decide.
bool isInvisible(const Vertex& vertex) {
    return (vertex.color.r | vertex.color.g | vertex.color.b | vertex.color.a) == 0;
}

} // namespace

Renderer::Renderer(Size view, Target target) : view_({0, 0}, view), target_(target) {}

void Renderer::drawFrame(const SpriteFrame& frame, const Rect& box, const Transform& toWorld,
                         const Paint& paint) {
    const Rect whole{{0, 0}, frame.size()};
    if (!hasArea(whole)) return;
    drawPart(frame, frame.pixelBox(), stretched(frame.pixelBox(), whole, box), toWorld, paint);
}

void Renderer::drawNineGrid(const SpriteFrame& frame, Rect centre, const Rect& box, const Transform& toWorld,
                            const Paint& paint) {
    const auto [width, height] = frame.size();
    centre = centre.intersection({0, 0, width, height});
    // A frame of 30 by 60 falls back to {10, 20, 10, 20}.
    if (!hasArea(centre)) centre = {width / 3, height / 3, width / 3, height / 3};
    const float right = width - centre.maxX();
    const float bottom = height - centre.maxY();

    const auto fromX = gridLines(0, width, centre.x, right);
    // `centre` counts y downwards but the lines run upwards, so the bottom margin comes first and
    // `centre.y`, the top margin, last.
    const auto fromY = gridLines(0, height, bottom, centre.y);
    const auto toX = gridLines(box.x, box.width, centre.x, right);
    const auto toY = gridLines(box.y, box.height, bottom, centre.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect from = boxAround({fromX[column], fromY[row]}, {fromX[column + 1], fromY[row + 1]});
            const Rect to = boxAround({toX[column], toY[row]}, {toX[column + 1], toY[row + 1]});
            // In a trimmed frame a cell may hold few pixels or none. Only the part with pixels is
            // drawn, at its proportional place in the stretched cell.
            const Rect part = from.intersection(frame.pixelBox());
            if (hasArea(part)) drawPart(frame, part, stretched(part, from, to), toWorld, paint);
        }
    }
}

void Renderer::fillRect(const Rect& box, const Transform& toWorld, const Paint& paint) {
    drawFrame(SpriteFrame(Texture::white()), box, toWorld, paint);
}

void Renderer::drawPart(const SpriteFrame& frame, const Rect& part, const Rect& box, const Transform& toWorld,
                        const Paint& paint) {
    // This must come before the corners are made, because `texCoordAt` reads the texture's size.
    if (!frame.texture()) return;
    const VertexColor color = paint.vertexColor();
    const auto corner = [&](Vec2 fraction) {
        return Vertex{toWorld(box.origin() + box.size().extent() * fraction),
                      frame.texCoordAt(part.origin() + part.size().extent() * fraction), color};
    };
    // The corners run around the box, as the fan in `drawPolygon` requires.
    const std::array corners{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    drawPolygon(*frame.texture(), corners, paint.blend, paint.program);
}

void Renderer::drawPolygon(Texture& texture, std::span<const Vertex> corners, Blend blend, Program* program) {
    if (corners.size() < 3) return;
    const Rect bounds = boundsOf(corners);
    // Tests world bounds, so a picture scaled to nothing is dropped here while a mirrored one
    // passes.
    if (!hasArea(bounds) || !overlap(bounds, visibleArea())) return;

    const bool masking = stencil_.writtenBit != 0;
    // A mask may count pixels whatever their alpha, and a program may make colours of its own, so
    // neither case can be skipped.
    if (!masking && !program && std::ranges::all_of(corners, isInvisible)) return;
    // Only setting the bit is noted. `endClipped` draws the pieces again with a value of 0, when
    // its clip has already left the stack.
    if (masking && stencil_.value != 0)
        clips_.back().mask.push_back({&texture, {corners.begin(), corners.end()}});

    // Premultiplied light without alpha covers nothing, which is adding it: so both modes share a batch. A
    // texture, unlike the screen, needs the alpha.
    const bool addsByAlpha = blend == Blend::Additive && !program && target_ == Target::Screen;
    auto& triangles = batchFor(texture, program, addsByAlpha ? Blend::Normal : blend, bounds).triangles;
    // Four corners become the triangles 0, 1, 2 and 0, 2, 3.
    for (std::size_t last = 2; last < corners.size(); ++last) {
        for (Vertex vertex : {corners[0], corners[last - 1], corners[last]}) {
            if (addsByAlpha) vertex.color.a = 0;
            triangles.push_back(vertex);
        }
    }
}

// Taking the whole view as its bounds makes the mesh a barrier: `batchFor` moves no later picture
// ahead of it.
void Renderer::drawMesh(std::shared_ptr<const Mesh> mesh, Texture* texture, Program* program,
                        const Transform& toWorld) {
    if (!mesh) return;
    // Its shader may move the vertices anywhere.
    DrawList::Batch& batch =
        startBatch(texture ? *texture : *Texture::white(), program, Blend::Normal, view_);
    batch.mesh = std::move(mesh);
    batch.meshToWorld = toWorld;
}

void Renderer::drawMeshOverScreenCopy(std::shared_ptr<const Mesh> mesh, Texture& texture, Size pixels,
                                      Program* program, const Transform& toWorld) {
    // Without a mesh `drawMesh` adds no batch, and the copy would be set on whichever batch came
    // last.
    if (!mesh) return;
    drawMesh(std::move(mesh), &texture, program, toWorld);
    list_.batches.back().screenCopy = pixels;
}

DrawList::Batch& Renderer::batchFor(Texture& texture, Program* program, Blend blend, const Rect& bounds) {
    const std::optional<Rect> limit = scissor();
    const Rect shown = bounds.intersection(visibleArea());
    // The earliest batch leaves the most room for whatever is drawn on top of this picture.
    DrawList::Batch* earliest = nullptr;
    int reach = furthestReach;
    // Walks back from the newest batch. With texture A on the left and then B on the right,
    // another A on the left joins the first batch, but one that overlaps B must start a third.
    for (auto batch = list_.batches.rbegin(); batch != list_.batches.rend() && reach-- > 0; ++batch) {
        if (!batch->mesh && batch->texture.get() == &texture && batch->program.get() == program &&
            batch->blend == blend && batch->scissor == limit && batch->stencil == stencil_)
            earliest = &*batch;
        // Comes after the match, since a matching batch may take a picture that overlaps it: its
        // triangles are appended and so drawn later. Older batches are out of reach, as the
        // picture would slip beneath this one.
        if (drawsInto(*batch, shown)) break;
    }
    if (!earliest) return startBatch(texture, program, blend, shown);
    // Later searches test against the bounds and pieces, so both must grow with the triangles.
    earliest->bounds = united(earliest->bounds, shown);
    earliest->pieces.push_back(shown);
    return *earliest;
}

DrawList::Batch& Renderer::startBatch(Texture& texture, Program* program, Blend blend, const Rect& bounds) {
    list_.batches.push_back({.texture = &texture,
                             .program = program,
                             .blend = blend,
                             .scissor = scissor(),
                             .stencil = stencil_,
                             .bounds = bounds,
                             .pieces = {bounds}});
    return list_.batches.back();
}

std::optional<Rect> Renderer::scissor() const {
    return scissors_.empty() ? std::nullopt : std::optional(scissors_.back());
}

void Renderer::pushScissor(const Rect& area) {
    // Each entry is already cut to the one below it, so reading the top alone is enough.
    scissors_.push_back(area.intersection(visibleArea()));
}

void Renderer::popScissor() {
    if (RT_ASSERT(!scissors_.empty(), "no scissor to pop")) scissors_.pop_back();
}

void Renderer::beginMask(float alphaThreshold) {
    RT_ASSERT(clips_.size() < stencilBits, "clips are nested too deeply");
    // The depth picks the bit: the first clip writes 1, the second 2, the third 4. The shift stops
    // at 7 to stay within the byte.
    const auto bit = static_cast<std::uint8_t>(1 << std::min(clips_.size(), stencilBits - 1));
    const DrawList::Stencil writing{.writtenBit = bit, .value = bit, .alphaThreshold = alphaThreshold};
    clips_.push_back({std::exchange(stencil_, writing), writing, {}});
}

void Renderer::beginClipped(bool inverted) {
    if (!RT_ASSERT(!clips_.empty(), "no mask to clip by")) return;
    const Clip& clip = clips_.back();
    stencil_ = clip.outer;
    // Keeps the outer clip's tests and adds one. Inside a clip on bit 1, a clip on bit 2 tests 3
    // and expects 3, or 1 when inverted.
    stencil_.testedBits |= clip.writing.writtenBit;
    if (!inverted) stencil_.value |= clip.writing.writtenBit;
}

void Renderer::endClipped() {
    if (!RT_ASSERT(!clips_.empty(), "no clip to end")) return;
    const Clip clip = std::move(clips_.back());
    clips_.pop_back();
    // Wipes this clip's bit where the mask was drawn, so that the next clip at the same depth does
    // not inherit the old shape.
    stencil_ = {.writtenBit = clip.writing.writtenBit, .value = 0};
    for (const MaskPiece& piece : clip.mask)
        drawPolygon(*piece.texture, piece.corners, Blend::Normal, nullptr);
    stencil_ = clip.outer;
}

} // namespace rt
