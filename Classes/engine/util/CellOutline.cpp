/*
 * Finds where a set cell borders on empty ones, as edges, outside corners and inner corners, and
 * works out where the border pieces for them go and how far they stretch. The outline methods all
 * rest on `has`, which reads anything off the grid as empty, so neighbours can be asked for
 * without a range check. `BorderLayout` takes the resulting `Edge` and `Turn` values and
 * multiplies grid points by the cell size.
 */
#include "engine/util/CellOutline.h"

#include <cmath>

namespace {

using Cell = CellOutline::Cell;

Cell diagonal(Cell cell, CellOutline::Corner corner) {
    return CellOutline::beyond(CellOutline::beyond(cell, CellOutline::sideBefore(corner)),
                               CellOutline::sideAfter(corner));
}

rt::Vec2 asPoint(Cell cell) {
    // Columns run along x and rows along y, so the order is swapped here.
    return rt::Vec2(cell.col, cell.row);
}

} // namespace

Cell CellOutline::beyond(Cell cell, Side side) {
    // Indexed by `Side`, so the steps must keep the order of that enum.
    constexpr Cell steps[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    return {cell.row + steps[side].row, cell.col + steps[side].col};
}

Cell CellOutline::pointOf(Turn turn) {
    constexpr Cell offsets[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    return {turn.cell.row + offsets[turn.corner].row, turn.cell.col + offsets[turn.corner].col};
}

bool CellOutline::has(Cell cell) const {
    if (cell.row < 0 || cell.row >= rows() || cell.col < 0 || cell.col >= cols()) return false;
    // A row may be shorter than the first; its missing cells count as empty.
    return cell.col < std::ssize(set[cell.row]) && set[cell.row][cell.col];
}

std::vector<Cell> CellOutline::cells() const {
    std::vector<Cell> found;
    for (int row = 0; row < rows(); ++row)
        for (int col = 0; col < cols(); ++col)
            if (has({row, col})) found.push_back({row, col});
    return found;
}

std::vector<CellOutline::Edge> CellOutline::edges(Cell cell) const {
    std::vector<Edge> found;
    for (const Side side : {Top, Right, Bottom, Left}) {
        // An edge runs on only if the next cell is set and open on the same side. Of two cells
        // side by side, the left one's top edge has `endRunsOn` but not `startRunsOn`.
        const auto isOpen = [&](Cell at) { return has(at) && !has(beyond(at, side)); };
        if (!isOpen(cell)) continue;
        const bool horizontal = side == Top || side == Bottom;
        found.push_back({cell, side, isOpen(beyond(cell, horizontal ? Left : Top)),
                         isOpen(beyond(cell, horizontal ? Right : Bottom))});
    }
    return found;
}

std::vector<CellOutline::Turn> CellOutline::outsideCorners(Cell cell) const {
    std::vector<Turn> found;
    for (const Corner corner : {TopLeft, TopRight, BottomRight, BottomLeft}) {
        // A set diagonal cell means the outline does not simply turn here; `innerCorners` deals
        // with that case.
        if (!has(beyond(cell, sideBefore(corner))) && !has(beyond(cell, sideAfter(corner))) &&
            !has(diagonal(cell, corner)))
            found.push_back({cell, corner});
    }
    return found;
}

std::vector<CellOutline::Turn> CellOutline::innerCorners(Cell cell) const {
    std::vector<Turn> found;
    for (const Corner corner : {TopLeft, TopRight, BottomRight, BottomLeft}) {
        const Cell before = beyond(cell, sideBefore(corner));
        const Cell after = beyond(cell, sideAfter(corner));
        const bool touches = has(diagonal(cell, corner));
        if (has(before) && has(after) && !touches) found.push_back({cell, corner});

        const bool isLower = corner == BottomRight || corner == BottomLeft;
        // Only the upper cell of a touching pair reports it, or the turns would come twice. If (0,
        // 0) touches (1, 1), they are the top right of (1, 0) and the bottom left of (0, 1), both
        // at point (1, 1).
        if (isLower && !has(before) && !has(after) && touches) {
            found.push_back({after, Corner((corner + 3) % 4)});
            found.push_back({before, Corner((corner + 1) % 4)});
        }
    }
    return found;
}

rt::Vec2 BorderLayout::placeOf(Cell background) const {
    return asPoint(background) * cell.extent() + halfBorder;
}

rt::Vec2 BorderLayout::placeOf(CellOutline::Turn turn) const {
    // The cells begin `halfBorder` further in, which centres a corner piece on the grid point.
    return asPoint(CellOutline::pointOf(turn)) * cell.extent();
}

rt::Vec2 BorderLayout::placeOf(const CellOutline::Edge& edge) const {
    // Indexed by `Side`: the left or upper end of each, not the clockwise one.
    constexpr CellOutline::Corner starts[] = {CellOutline::TopLeft, CellOutline::TopRight,
                                              CellOutline::BottomLeft, CellOutline::TopLeft};
    const int along = edge.isHorizontal() ? 0 : 1;
    const float half = halfBorder[along];

    rt::Vec2 place = placeOf(CellOutline::Turn{edge.cell, starts[edge.side]});
    place[along] = std::trunc(place[along] + half);
    // The first half border reaches the cell's corner, the second clears the corner piece. With
    // cells of 100 and a border of 20, the top edge of cell (0, 0) starts at 10 if it runs on,
    // otherwise at 20.
    if (!edge.startRunsOn) place[along] = std::trunc(place[along] + half);
    return place;
}

rt::Vec2 BorderLayout::scaleOf(const CellOutline::Edge& edge) const {
    const int along = edge.isHorizontal() ? 0 : 1;
    const float pieceLength = innerRect().size().extent()[along];
    const float cellLength = cell.extent()[along];
    // Shortened at both ends, the piece keeps its length; running on at one end, it spans the cell but half
    // the border; at both, the whole cell.
    const float lengths[] = {pieceLength, cellLength - halfBorder[along], cellLength};

    rt::Vec2 scale{1, 1};
    // The two flags add up to the number of ends that run on. With cells of 100 and a border of 20
    // the piece is 80 long, so the scales are 1, 1.125 and 1.25.
    scale[along] = lengths[edge.startRunsOn + edge.endRunsOn] / pieceLength;
    return scale;
}
