// The cells that a bomb, a rocket, a match or a green leaf reaches.

#include "game/data/Mission.h"

#include "engine/util/MUtil.h"
#include "game/data/StatusLogic.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr Coordina neighbourSteps[] = {Towards::left, Towards::right, Towards::up, Towards::down};

void append(CoordinaGroups& lines, const CoordinaGroups& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

// The list must not be empty, or the upper bound becomes -1.
Coordina anyOf(const CoordinaList& cells) {
    return cells[MUtil::random(0, static_cast<int>(cells.size()) - 1)];
}

} // namespace

bool Mission::checkActiveDestroyMissonPoint(Coordina cell) const {
    return isActive(cell) && StatusLogic::getDestroyEnable(getMissionMatrix(cell));
}

bool Mission::checkActiveNeighborMathchPoint(Coordina cell) const {
    return isActive(cell) && StatusLogic::getNeighborMathchEnable(getMissionMatrix(cell));
}

// Scans a square of side 2 * radius + 1, centre included, row by row from the top. Radius 1 looks
// at 9 cells.
CoordinaList Mission::getBombRectHitList(Coordina centre, int radius) const {
    CoordinaList hits;
    for (int row = centre.row - radius; row <= centre.row + radius; ++row)
        for (int col = centre.col - radius; col <= centre.col + radius; ++col)
            if (addDestroyCoordina(col, row)) hits.push_back({col, row});
    return hits;
}

// The 3 by 3 square plus one tip two cells away on each side, so at most 13 cells. The tips lie
// outside the square, so no cell is listed twice.
CoordinaList Mission::getBombCrossHitList(Coordina centre) const {
    CoordinaList hits = getBombRectHitList(centre, 1);
    for (const Coordina step : neighbourSteps)
        if (const Coordina tip = centre + step * 2; checkActiveDestroyMissonPoint(tip)) hits.push_back(tip);
    return hits;
}

CoordinaList Mission::getNeighborMathchList(Coordina centre) const {
    CoordinaList hits;
    for (const Coordina step : neighbourSteps)
        if (checkActiveNeighborMathchPoint(centre + step)) hits.push_back(centre + step);
    return hits;
}

// Splits the line at the centre into two arms, each listed from the centre outwards. The centre
// itself goes to one arm only, so it is never hit twice.
CoordinaGroups Mission::getDestroyGroup(Coordina centre, LingClear line, bool withCentre) const {
    const bool isRow = line == LingClear::Row;
    const Coordina forward = isRow ? Towards::right : Towards::down;
    // The arm towards the nearer edge takes the centre. If maxCol is 9, the half is 4: a centre in
    // column 3 joins the left arm, one in column 4 the right arm.
    const bool centreLiesBefore = isRow ? centre.col < maxCol / 2 : centre.row < maxRow / 2;

    const auto arm = [&](Coordina step, bool takesCentre) {
        CoordinaList hits;
        // A cell that cannot be hit is skipped but does not stop the arm, which runs on to the
        // edge of the board.
        for (Coordina cell = takesCentre ? centre : centre + step; contains(cell); cell = cell + step)
            if (checkActiveDestroyMissonPoint(cell)) hits.push_back(cell);
        return hits;
    };
    CoordinaGroups arms{arm(forward * -1, withCentre && centreLiesBefore),
                        arm(forward, withCentre && !centreLiesBefore)};
    // Puts the arm with fewer hits first: 5 and 3 hits come out as 3 and 5. On a tie the left or
    // upper arm stays first.
    if (arms[1].size() < arms[0].size()) std::swap(arms[0], arms[1]);
    // Callers get no empty group, but may get one group or none, so an index does not tell the
    // direction.
    std::erase(arms, CoordinaList{});
    return arms;
}

CoordinaGroups Mission::parallelLines(Coordina centre, LingClear line, int lines, bool withCentre) const {
    if (lines != 1 && lines != 3) return {};
    CoordinaGroups arms = getDestroyGroup(centre, line, withCentre);
    if (lines == 3) {
        const Coordina side = line == LingClear::Row ? Towards::up : Towards::left;
        // The side lines take their own middle cell whatever withCentre says, as that flag
        // concerns the middle line only. A side line beyond the edge adds no group.
        append(arms, getDestroyGroup(centre + side, line, true));
        append(arms, getDestroyGroup(centre - side, line, true));
    }
    return arms;
}

CoordinaGroups Mission::getRocketDestroyHList(Coordina centre, int lines, bool withCentre) const {
    return parallelLines(centre, LingClear::Row, lines, withCentre);
}

CoordinaGroups Mission::getRocketDestroyVList(Coordina centre, int lines, bool withCentre) const {
    return parallelLines(centre, LingClear::Column, lines, withCentre);
}

CoordinaGroups Mission::getRocketDestroyHVList(Coordina centre, bool withCentre) const {
    CoordinaGroups arms = getDestroyGroup(centre, LingClear::Column, withCentre);
    // The centre is left out here because the column already holds it when it is wanted.
    append(arms, getDestroyGroup(centre, LingClear::Row, false));
    return arms;
}

CoordinaGroups Mission::getGrandFinalDestroyVList(Coordina centre) const {
    return getDestroyGroup(centre, LingClear::Column, true);
}

bool Mission::checkActiveInfectPoint(Coordina cell) const {
    return isActive(cell) && GridCode::isPlainAnimal(getMissionMatrix(cell));
}

// A cell beside two leaves is listed twice, which doubles its chance in the draw by
// getInfectLeafCoodina.
CoordinaList Mission::getInfectGreenLeafList() const {
    // The top row stays out of it, so that leaves can never close the way in for new items.
    CoordinaList targets;
    for (const Coordina leaf : allCells) {
        // A leaf in row 0 is no source either, not even for the cell below it.
        if (leaf.row == 0 || getMissionMatrix(leaf) != GridCode::greenLeaf) continue;
        for (const Coordina step : neighbourSteps)
            if (const Coordina cell = leaf + step; cell.row != 0 && checkActiveInfectPoint(cell))
                targets.push_back(cell);
    }
    return targets;
}

// Picks the next cell for a leaf and remembers it, preferring a target next to the one picked
// last. The matrix itself is not changed here.
Coordina Mission::getInfectLeafCoodina() {
    const CoordinaList targets = getInfectGreenLeafList();
    if (targets.empty()) return infectLeafCoordina = noCoordina;

    CoordinaList nearLast;
    // This reads the previous pick, so it must run before infectLeafCoordina is overwritten below.
    std::ranges::copy_if(targets, std::back_inserter(nearLast),
                         [this](Coordina cell) { return areNeighbours(cell, infectLeafCoordina); });
    return infectLeafCoordina = anyOf(nearLast.empty() ? targets : nearLast);
}
