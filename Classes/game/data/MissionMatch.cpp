// Lines, the groups they form, and the shape of a group.

#include "game/data/Mission.h"

#include "game/data/StatusLogic.h"

#include <algorithm>

namespace {

constexpr int shortestLine = 3;

/// From the lengths of the two lines through a group's centre. Five in a line beats a bend, which beats four.
ClearMode shapeOf(int across, int upright) {
    // Equal lengths count as lying, which has no effect on a bend.
    const bool standing = upright > across;
    const int longer = std::max(across, upright);
    const int shorter = std::min(across, upright);
    if (longer >= 5) return standing ? ClearMode::FiveInColumn : ClearMode::FiveInRow;
    // Reached only when neither line has five: 3 across and 4 upright is Bent, while 3 across and
    // 5 upright has already become FiveInColumn.
    if (shorter >= shortestLine) return ClearMode::Bent;
    if (longer == 4) return standing ? ClearMode::FourInColumn : ClearMode::FourInRow;
    return ClearMode::None;
}

} // namespace

/// The colour with which the cell can be part of a line right now; 0 when it cannot.
int Mission::matchColour(Coordina cell) const {
    const GridType code = getMissionMatrix(cell);
    return StatusLogic::getMathchEnable(code) && isIdle(cell) ? GridCode::colour(code) : 0;
}

/// Marks the lines along one row or column.
bool Mission::markLines(Coordina start, Coordina step) {
    bool found = false;
    while (contains(start)) {
        const int colour = matchColour(start);
        // A cell without a colour keeps length 1, so the scan always moves on.
        int length = 1;
        while (colour != 0 && matchColour(start + step * length) == colour) ++length;
        if (length >= shortestLine) {
            for (int i = 0; i < length; ++i) setReferMatrix(start + step * i, colour);
            found = true;
        }
        // Jumps past the whole run, so a line of five is marked once and not again as shorter
        // lines.
        start = start + step * length;
    }
    return found;
}

// Both passes read the mission matrix and mark the refer matrix, so a cell in a row and a column
// line serves both. The |= evaluates every call, so all lines are marked even after the first is
// found.
bool Mission::checkMissionClear() {
    resetReferMatrix();
    bool found = false;
    for (int row = 0; row < maxRow; ++row) found |= markLines({0, row}, Towards::right);
    for (int col = 0; col < maxCol; ++col) found |= markLines({col, 0}, Towards::down);
    return found;
}

// Flood fill over touching cells with the same mark, which also joins parallel lines. The start
// must be marked, since clearing marks is what ends the search.
CoordinaList Mission::takeGroup(Coordina start) {
    const int colour = getReferMatrix(start);
    CoordinaList group;
    for (CoordinaList open{start}; !open.empty();) {
        const Coordina cell = open.back();
        open.pop_back();
        // A cell can be pushed by several neighbours; after its first visit the mark is 0 and it
        // is dropped here.
        if (getReferMatrix(cell) != colour) continue;
        setReferMatrix(cell, 0);
        group.push_back(cell);
        for (const Coordina step : {Towards::left, Towards::down, Towards::right, Towards::up})
            open.push_back(cell + step);
    }
    return group;
}

// Uses up the marks left by checkMissionClear, so a second call finds nothing until cells are
// marked again. The group holding the centre, if there is one, comes first.
CoordinaGroups Mission::getClearViewWith2Array(Coordina centre) {
    CoordinaGroups groups;
    for (const Coordina cell : allCells) {
        if (getReferMatrix(cell) <= 0) continue;
        CoordinaList group = takeGroup(cell);
        const bool holdsCentre = std::ranges::find(group, centre) != group.end();
        groups.insert(holdsCentre ? groups.begin() : groups.end(), std::move(group));
    }
    return groups;
}

CoordinaList Mission::getClearViewWithArray(Coordina centre) {
    return joined(getClearViewWith2Array(centre));
}

ClearMode Mission::getClearModeByClearList(const CoordinaList& group, Coordina centre) const {
    if (centre == noCoordina) return ClearMode::None;
    if (group.size() == shortestLine) return ClearMode::Three;

    int across = 1;
    int upright = 1;
    for (const Coordina cell : group) {
        // The centre is already in both starting values. Iced cells add no length: four in a row
        // with one iced beside the centre gives 3 and 1, hence None.
        if (cell == centre || StatusLogic::isFrozenBrick(getMissionMatrix(cell))) continue;
        across += cell.row == centre.row;
        upright += cell.col == centre.col;
    }
    return shapeOf(across, upright);
}
