#pragma once

#include "engine/util/CellOutline.h"

#include <map>
#include <string>
#include <vector>

/// Traces the outline of a board's cells as closed lists of corner points: clockwise around the cells, and so
/// anticlockwise around holes. Parts that touch at a corner share one list.
class SurroundAnime final {
public:
    /// In cells: (c, r) is the top left corner of the cell in column c and row r.
    struct Coord {
        int x = 0;
        int y = 0;
        bool operator==(const Coord&) const = default;
    };
    using Orbit = std::vector<Coord>;

    /// Each list ends with its first point.
    static std::vector<Orbit> generateOrbit(const std::vector<std::vector<int>>& mask);

private:
    /// A straight run of cell sides.
    struct Line {
        Coord start;
        Line* next = nullptr;
        bool visited = false;
    };

    void drawEdgeLine(const CellOutline::Edge& edge);
    void linkBorder(const CellOutline& outline, CellOutline::Cell cell);
    Line& lineAt(CellOutline::Cell cell, CellOutline::Side side);
    std::vector<Orbit> walk();

    std::map<std::string, Line> lines; ///< By the key of the run's left or upper side.
    std::map<std::string, Line*> lineOfSide;
};
