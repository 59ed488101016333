/*
 * Scores moves on the board as it stands, without changing it. `swaps` tries each pair of
 * neighbours: `lineUp` finds the cells that would match, `worthOfMatch` adds the cells beside them
 * that would be hit too, and `worthOfHit` gives each of those its value. `bestTarget` skips the
 * matching and ranks single cells by `worthOfHit` alone. Scores are sums of the `Worth` constants,
 * so only their relation to one another matters.
 */
#include "desktop/bot/Advisor.h"

#include "game/data/Mission.h"
#include "game/data/StatusLogic.h"

#include <algorithm>

namespace desktop {
namespace {

/// In units of one wanted animal.
namespace Worth {
constexpr float wantedAnimal = 1;
constexpr float wantedBlocker = 3;
constexpr float floorLayer = 3;
constexpr float bossHit = 10;
constexpr float obstacle = 0.7f;
constexpr float spreadingLeaf = 1.5f;
constexpr float loweringGoal = 1.5f;
constexpr float eachCellOfRocket = 3; ///< Beyond the three of a plain line.
constexpr float comboBomb = 4;
constexpr float eachRowDown = 0.03f; ///< Low matches stir more of the board.
} // namespace Worth

constexpr int shortestLine = 3;
constexpr Coordina sides[] = {Towards::left, Towards::right, Towards::up, Towards::down};

/// Goals name a blocker by the code that it has before its last hit.
GridType goalCodeOf(GridType code) {
    if (GridTypeInterval::CRYSTAL.include(code)) return GridCode::crystal;
    if (GridTypeInterval::MIMOSA.include(code)) return GridCode::mimosa;
    return code;
}

} // namespace

std::vector<Advisor::Swap> Advisor::swaps() const {
    const auto canMove = [&](Coordina cell) { return mission_.checkEliminateActive(cell.col, cell.row); };

    std::vector<Swap> found;
    for (const Coordina a : mission_.cells()) {
        // Looking only right and down brings up each pair once. The left and upper neighbours have
        // their turn as `a`.
        for (const Coordina b : {a + Towards::right, a + Towards::down}) {
            if (!canMove(a) || !canMove(b)) continue;
            // One swap moves both items, so the lines of both count towards its worth, even though
            // it is listed once.
            const CoordinaList ofA = lineUp(a, b);
            const CoordinaList ofB = lineUp(b, a);
            const float worth = worthOfMatch(ofA, a, b) + worthOfMatch(ofB, b, a);
            // `from` is an item that makes a line itself. If both do, `a` is taken.
            if (!ofA.empty())
                found.push_back({a, b, worth});
            else if (!ofB.empty())
                found.push_back({b, a, worth});
        }
    }
    return found;
}

Coordina Advisor::bestTarget() const {
    const auto worth = [&](Coordina cell) {
        const GridType code = mission_.getMissionMatrix(cell);
        // Empty cells and power-ups get -1, below the 0 or more of a hit, so one of them is chosen
        // only if the board offers nothing else.
        return GridCode::isOccupied(code) && !GridCode::isPowerUp(code) ? worthOfHit(cell, code) : -1;
    };
    return std::ranges::max(mission_.cells(), {}, worth);
}

/// The cells that match once the item has moved; none when it makes no line.
CoordinaList Advisor::lineUp(Coordina from, Coordina to) const {
    const auto colourAt = [&](Coordina cell) {
        const GridType code = mission_.getMissionMatrix(cell);
        return StatusLogic::getMathchEnable(code) ? GridCode::colour(code) : 0;
    };
    const int colour = colourAt(from);
    // 0 stands for an item that cannot match. Without this return, such items would line up with
    // one another.
    if (colour == 0) return {};

    CoordinaList matched;
    for (const Coordina axis : {Towards::right, Towards::down}) {
        CoordinaList others;
        for (const Coordina step : {axis, axis * -1})
            for (Coordina cell = to + step; cell != from && colourAt(cell) == colour; cell = cell + step)
                others.push_back(cell);
        // `others` leaves out the moved item, hence the one added: two others and the item make
        // three. Each axis has to reach that length by itself.
        if (std::ssize(others) + 1 >= shortestLine)
            matched.insert(matched.end(), others.begin(), others.end());
    }
    // Added once, after both axes, so that an item completing two lines of three yields five cells
    // and not six.
    if (!matched.empty()) matched.push_back(to);
    return matched;
}

float Advisor::worthOfMatch(const CoordinaList& matched, Coordina from, Coordina to) const {
    if (matched.empty()) return 0;
    const GridType mover = mission_.getMissionMatrix(from);
    // The board still shows the state before the swap, so the two cells are read crosswise.
    const auto codeAfterSwap = [&](Coordina cell) {
        return mission_.getMissionMatrix(cell == to ? from : cell == from ? to : cell);
    };

    // Three cells add nothing, four add 3 and five add 6, whether they form one line or two that
    // cross.
    float worth = (std::ssize(matched) - shortestLine) * Worth::eachCellOfRocket;
    if (GridCode::colour(mission_.getComboGridType()) == GridCode::colour(mover)) worth += Worth::comboBomb;

    CoordinaList hit = matched;
    // Walks `matched` while `hit` grows, so the hits reach one cell beyond the match and no
    // further. A neighbour that touches two matched cells is counted once.
    for (const Coordina cell : matched)
        for (const Coordina side : sides)
            if (StatusLogic::getNeighborMathchEnable(codeAfterSwap(cell + side)) &&
                std::ranges::find(hit, cell + side) == hit.end())
                hit.push_back(cell + side);

    for (const Coordina cell : hit) worth += worthOfHit(cell, codeAfterSwap(cell));
    return worth;
}

// The code comes separately because it may be the one after a swap, while row and floor belong to
// the cell. A wanted plain animal in row 5 is worth 0.15 + 1 = 1.15, or 4.15 over a remaining
// floor layer.
float Advisor::worthOfHit(Coordina cell, GridType code) const {
    if (GridCode::isBoss(code)) return Worth::bossHit;
    if (GridTypeInterval::JELLYFISH_COLOURED.include(code)) return 0;

    float worth = cell.row * Worth::eachRowDown;
    if (mission_.getMode() == Mission::Mode::Floor && mission_.getBgMatrix(cell) > 0)
        worth += Worth::floorLayer;
    if (isWanted(goalCodeOf(code)))
        worth += GridCode::isAnimal(code) ? Worth::wantedAnimal : Worth::wantedBlocker;
    if (!GridCode::isPlainAnimal(code)) worth += Worth::obstacle;
    if (code == GridCode::greenLeaf) worth += Worth::spreadingLeaf;
    if (holdsUpGoal(cell)) worth += Worth::loweringGoal;
    return worth;
}

// A goal that has been met counts like one that the mission never had.
bool Advisor::isWanted(GridType code) const {
    const auto goal = mission_.getCollectItemMap().find(code);
    return goal != mission_.getCollectItemMap().end() && !goal->second.isMet();
}

/// Whether a wanted stone lies somewhere above the cell, on its way to the bottom.
bool Advisor::holdsUpGoal(Coordina cell) const {
    if (!isWanted(GridCode::stone)) return false;
    // `cell` is a copy. The decrement comes before the test, so the search starts one row above
    // and ends with row 0.
    while (--cell.row >= 0)
        if (mission_.getMissionMatrix(cell) == GridCode::stone) return true;
    return false;
}

} // namespace desktop
