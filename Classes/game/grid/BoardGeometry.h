#pragma once

#include "game/data/Coordina.h"
#include "runtime/core/Geometry.h"

struct ConfigGrid;

/// Where the cells of a board lie. A "node point" counts from the board's lower left corner with y up; a
/// "board point" counts from the upper left corner of its first cell with y down.
class BoardGeometry final {
public:
    BoardGeometry(const ConfigGrid& tuning, int cols, int rows);

    /// The cells and the rim around them.
    rt::Size size() const { return boardSize; }
    rt::Size cellSize() const { return cell; }

    /// The node point at which the cell's item stands.
    rt::Vec2 positionOf(Coordina at) const;
    rt::Vec2 toBoardPoint(rt::Vec2 nodePoint) const;
    /// The cell under a node point. The upper and left rim count as their cells; past the other two sides the
    /// answer lies off the board.
    Coordina cellAt(rt::Vec2 nodePoint) const;
    /// The neighbour that a finger at the node point drags the cell's item to; the cell itself while the
    /// finger is still on it.
    Coordina dragTarget(Coordina from, rt::Vec2 nodePoint) const;

private:
    rt::Size cell;
    rt::Vec2 rim;
    rt::Vec2 itemOffset;
    rt::Size boardSize;
};
