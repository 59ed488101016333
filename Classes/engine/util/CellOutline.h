#pragma once

#include "runtime/core/Geometry.h"

#include <vector>

/// Which sides and corners make up the outline of the set cells of a grid. Row 0 is at the top.
class CellOutline final {
public:
    enum Side { Top, Right, Bottom, Left };
    /// Corner k lies where side k begins when the outline is walked clockwise.
    enum Corner { TopLeft, TopRight, BottomRight, BottomLeft };

    struct Cell {
        int row = 0;
        int col = 0;
    };

    /// An open side of a cell. It starts at its left or upper end; an end runs on when the outline continues
    /// straight along the next cell.
    struct Edge {
        Cell cell;
        Side side;
        bool startRunsOn;
        bool endRunsOn;

        bool isHorizontal() const { return side == Top || side == Bottom; }
    };

    /// A turn of the outline, at that corner of that cell.
    struct Turn {
        Cell cell;
        Corner corner;
    };

    /// Takes rows of anything that reads as true or false. The first row gives the width.
    template <class Rows>
    explicit CellOutline(const Rows& grid) {
        for (const auto& row : grid) set.emplace_back(row.begin(), row.end());
    }

    int rows() const { return static_cast<int>(set.size()); }
    int cols() const { return set.empty() ? 0 : static_cast<int>(set[0].size()); }
    /// The set cells, row by row.
    std::vector<Cell> cells() const;

    std::vector<Edge> edges(Cell cell) const;
    std::vector<Turn> outsideCorners(Cell cell) const;
    /// The concave turns. Where the cell touches a lower one at a corner only, the outline passes from one to
    /// the other by two more, which are given as corners of the two empty cells there.
    std::vector<Turn> innerCorners(Cell cell) const;

    /// The neighbour beyond a side.
    static Cell beyond(Cell cell, Side side);
    /// The sides that meet at a corner, in clockwise order.
    static Side sideBefore(Corner corner) { return Side((corner + 3) % 4); }
    static Side sideAfter(Corner corner) { return Side(corner); }
    /// Where a corner lies, in cells from the grid's top left.
    static Cell pointOf(Turn turn);

private:
    bool has(Cell cell) const;

    std::vector<std::vector<bool>> set;
};

/// Where the pieces of a border go that is centred on such an outline. Places are those of the pieces' top
/// left corners, counted right and down from the top left corner of the whole drawing.
struct BorderLayout {
    rt::Size cell;
    rt::Size border; ///< The band's thickness in whole points, and so the size of a corner piece.
    /// Half the frame's excess over a cell, not rounded to whole points like `border`: how far in the cells
    /// begin.
    rt::Vec2 halfBorder = border.centre();

    /// The middle of the nine-grid whose rim is one cell's border.
    rt::Rect innerRect() const {
        return {border.extent(), {cell.width - border.width, cell.height - border.height}};
    }
    float height(int rows) const { return border.height + static_cast<float>(rows) * cell.height; }

    rt::Vec2 placeOf(CellOutline::Cell background) const;
    rt::Vec2 placeOf(CellOutline::Turn turn) const;
    rt::Vec2 placeOf(const CellOutline::Edge& edge) const;
    rt::Vec2 scaleOf(const CellOutline::Edge& edge) const;
};
