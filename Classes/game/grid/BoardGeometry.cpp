/*
 * Converts between cells and points, flipping y at the board's full height, rims included. Touches
 * go through toBoardPoint, which takes the rim off before cells are counted.
 */
#include "game/grid/BoardGeometry.h"

#include "ConfigGrid.h"

#include <cmath>

BoardGeometry::BoardGeometry(const ConfigGrid& tuning, int cols, int rows)
    : cell(tuning.TiledWidth, tuning.TiledHeight), rim(tuning.RIM_W, tuning.RIM_H),
      itemOffset(tuning.itemGridOffsetX, tuning.itemGridOffsetY),
      boardSize(cols * tuning.TiledWidth + 2 * tuning.RIM_W, rows * tuning.TiledHeight + 2 * tuning.RIM_H) {}

// No rim is added here, so itemOffset has to span it as well as the place within the cell.
rt::Vec2 BoardGeometry::positionOf(Coordina at) const {
    const rt::Vec2 fromTopLeft = rt::Vec2(at.col, at.row) * cell.extent() + itemOffset;
    return {fromTopLeft.x, boardSize.height - fromTopLeft.y};
}

rt::Vec2 BoardGeometry::toBoardPoint(rt::Vec2 nodePoint) const {
    return rt::Vec2(nodePoint.x, boardSize.height - nodePoint.y) - rim;
}

Coordina BoardGeometry::cellAt(rt::Vec2 nodePoint) const {
    const rt::Vec2 inCells = toBoardPoint(nodePoint) / cell.extent();
    // The cast cuts toward 0, so a point 20 left of a first cell 70 wide gives -0.28 and still
    // counts as column 0.
    return {static_cast<int>(inCells.x), static_cast<int>(inCells.y)};
}

Coordina BoardGeometry::dragTarget(Coordina from, rt::Vec2 nodePoint) const {
    const Coordina reached = cellAt(nodePoint) - from;
    if (reached == Coordina{}) return from;

    const rt::Vec2 half(std::floor(cell.width / 2), std::floor(cell.height / 2));
    const rt::Vec2 pull = toBoardPoint(nodePoint) - (rt::Vec2(from.col, from.row) * cell.extent() + half);
    // A diagonal drag follows the stronger pull from the cell's middle, and goes sideways on a
    // tie: 85 across and 65 down lead to the right neighbour.
    const bool pulledSideways = std::trunc(std::abs(pull.y)) <= std::trunc(std::abs(pull.x));
    if (reached.row == 0 || (reached.col != 0 && pulledSideways))
        return from + (reached.col > 0 ? Towards::right : Towards::left);
    return from + (reached.row > 0 ? Towards::down : Towards::up);
}
