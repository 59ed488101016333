/*
 * Cuts one frame picture into border pieces and makes a sprite for each piece and background, at
 * the places that `BorderLayout` gives for the outline. `init` has to come before `refresh`, which
 * draws with the frames cut there. `refresh` sets `totalHeight` before it draws, since `addPiece`
 * needs it to turn places counted downwards into upward ones. The sprite list is not cleared
 * between calls, so a second `refresh` returns the earlier sprites as well.
 */
#include "engine/util/DrawFrameHelper.h"

#include "engine/util/Grid9.h"
#include "runtime/render/SpriteFrame.h"
#include "runtime/scene/Sprite.h"

#include <cmath>

using namespace EngineUtil;

namespace {

rt::Size wholePoints(rt::Vec2 extent) {
    return {std::trunc(extent.x), std::trunc(extent.y)};
}

/// Whether that side of the cell faces out of the grid. In a single row or column, only one of two does.
bool facesOutward(const CellOutline& outline, CellOutline::Cell cell, CellOutline::Side side) {
    switch (side) {
    case CellOutline::Top: return cell.row == 0;
    case CellOutline::Left: return cell.col == 0;
    case CellOutline::Bottom: return cell.row != 0 && cell.row == outline.rows() - 1;
    case CellOutline::Right: return cell.col != 0 && cell.col == outline.cols() - 1;
    }
    return false;
}

} // namespace

// The border is cut to whole points but its half is not: a frame of 121.5 around a background of
// 100 gives a border of 21 and a half of 10.75.
DrawFrameHelper::DrawFrameHelper(rt::Size frameSize, rt::Size backgroundSize)
    : layout{wholePoints(backgroundSize.extent()), wholePoints(frameSize.extent() - backgroundSize.extent()),
             (frameSize.extent() - backgroundSize.extent()) * 0.5f} {}

void DrawFrameHelper::init(const rt::SpriteFrame* frame, rt::SpriteFrame* background) {
    const Grid9Frames pieces = extractGrid9(frame, layout.innerRect());
    // Kept in the order of `Side`, because `drawEdgeLine` picks the frame by the edge's side.
    edgeFrames = {extractTopBottom(pieces[TC], true), extractLeftRight(pieces[MR], false),
                  extractTopBottom(pieces[BC], false), extractLeftRight(pieces[ML], true)};
    backgroundFrame = background;

    // Three quarters of a corner piece lie outside the cell. The fourth serves the opposite inner corner.
    constexpr Grid9Piece cornerPieces[] = {TL, TR, BR, BL};
    // Which quarter of each corner piece points at the cell, with the quarters counted row by row:
    // for the top left piece it is the lower right one, number 3.
    constexpr int innerQuarters[] = {3, 2, 0, 1};
    for (int corner = 0; corner < 4; ++corner) {
        auto quarters = extract4SpriteFrame(pieces[cornerPieces[corner]], true, true, true, true);
        const auto inner = quarters.begin() + innerQuarters[corner];
        // Stored under the opposite corner: the top left piece's quarter serves a `BottomRight`
        // inner turn. It has to be taken before `erase` makes the iterator invalid.
        insideCornerFrames[(corner + 2) % 4] = *inner;
        quarters.erase(inner);
        outsideCornerFrames[corner].assign(quarters.begin(), quarters.end());
    }
}

std::vector<rt::Sprite*> DrawFrameHelper::refresh(const Cells& cells, bool whole) {
    const CellOutline outline(cells);
    totalHeight = layout.height(outline.rows());
    for (const CellOutline::Cell cell : outline.cells()) drawBorder(outline, cell, whole);
    drawCellsBackground(outline, whole);
    return sprites;
}

void DrawFrameHelper::drawBorder(const CellOutline& outline, CellOutline::Cell cell, bool whole) {
    // Matters only without `whole`, when sides on the rim of the grid are left out.
    const auto isDrawn = [&](CellOutline::Side side) { return whole || !facesOutward(outline, cell, side); };

    for (const CellOutline::Edge& edge : outline.edges(cell))
        if (isDrawn(edge.side)) drawEdgeLine(edge);
    // One drawn side is enough to need the corner. Without `whole`, an isolated cell (0, 1) in a
    // larger grid keeps its top left corner for the sake of its left side, while one at (0, 0)
    // loses it.
    for (const CellOutline::Turn turn : outline.outsideCorners(cell))
        if (isDrawn(CellOutline::sideBefore(turn.corner)) || isDrawn(CellOutline::sideAfter(turn.corner)))
            drawOutsideAngle(turn);
    for (const CellOutline::Turn turn : outline.innerCorners(cell)) drawInnerAngle(turn);
}

void DrawFrameHelper::drawEdgeLine(const CellOutline::Edge& edge) {
    // Scaled along the edge only; the thickness stays as cut.
    addPiece(edgeFrames[edge.side], layout.placeOf(edge))->setScale(layout.scaleOf(edge));
}

void DrawFrameHelper::drawOutsideAngle(CellOutline::Turn turn) {
    // The three quarters share one place, that of the whole corner piece.
    for (const Frame& quarter : outsideCornerFrames[turn.corner]) addPiece(quarter, layout.placeOf(turn));
}

void DrawFrameHelper::drawInnerAngle(CellOutline::Turn turn) {
    addPiece(insideCornerFrames[turn.corner], layout.placeOf(turn));
}

void DrawFrameHelper::drawCellsBackground(const CellOutline& outline, bool whole) {
    for (const CellOutline::Cell cell : outline.cells()) {
        // In a grid of 3 by 3 without `whole`, only cell (1, 1) gets a background.
        const bool onRing = cell.row == 0 || cell.col == 0 || cell.row == outline.rows() - 1 ||
                            cell.col == outline.cols() - 1;
        if (whole || !onRing) addPiece(backgroundFrame, layout.placeOf(cell));
    }
}

rt::Sprite* DrawFrameHelper::addPiece(rt::SpriteFrame* frame, rt::Vec2 topDown) {
    // With two rows of 100 and a border of 20 the height is 220, so a piece placed 20 from the top
    // gets y = 200.
    return sprites.emplace_back(hangSprite(frame, {topDown.x, totalHeight - topDown.y}));
}

std::vector<rt::Sprite*> EngineUtil::createDrawFrame(const DrawFrameHelper::Cells& cells,
                                                     const rt::SpriteFrame* frame,
                                                     rt::SpriteFrame* background, bool whole) {
    DrawFrameHelper helper(frame->size(), background->size());
    helper.init(frame, background);
    return helper.refresh(cells, whole);
}

std::vector<rt::Sprite*> EngineUtil::createDrawFrame(rt::Rect& area, const DrawFrameHelper::Cells& cells,
                                                     const rt::SpriteFrame* frame,
                                                     rt::SpriteFrame* background, bool whole) {
    // Leaves `area` untouched, and protects the reading of `cells[0]` below.
    if (cells.empty()) return {};
    const rt::Vec2 count(cells[0].size(), cells.size());
    const rt::Vec2 cell = background->size().extent();
    const rt::Vec2 border = frame->size().extent() - cell;

    // For 3 by 3 cells of 100 and a border of 20, the whole drawing measures 320 each way. Without
    // `whole` the area is the middle cell: 100 wide, starting at 10 + 100 = 110.
    const rt::Vec2 size = whole ? count * cell + border : (count - 2.f) * cell;
    area = {whole ? area.origin() : border / 2.f + cell, {size.x, size.y}};
    return createDrawFrame(cells, frame, background, whole);
}
