// The search for a possible move.

#include "game/data/Mission.h"

#include "game/data/StatusLogic.h"

#include <initializer_list>
#include <optional>

namespace {

/// Looks along rows or along columns for two animals that one swap would make a line of.
class HintSearch final {
public:
    /// `side` is where a mover is looked for first; the opposite side comes second.
    HintSearch(const Mission& mission, Coordina forward, Coordina side)
        : mission(mission), forward(forward), side(side) {}

    /// The first move along the row or column that begins at `start`.
    CoordinaList along(Coordina start) const {
        for (Coordina cell = start; mission.contains(cell + forward); cell = cell + forward) {
            const int colour = colourAt(cell);
            const int nextColour = colourAt(cell + forward);
            if (colour == 0 || nextColour == 0) continue;
            CoordinaList hint = colour == nextColour ? completePair(cell, colour) : fillGap(cell, colour);
            if (!hint.empty()) return hint;
        }
        return {};
    }

private:
    int colourAt(Coordina cell) const {
        const GridType code = mission.getMissionMatrix(cell);
        return StatusLogic::getMathchEnable(code) ? GridCode::colour(code) : 0;
    }

    /// The first of the given neighbours of `target` that could swap into it with that colour.
    std::optional<Coordina> moverInto(Coordina target, int colour,
                                      std::initializer_list<Coordina> steps) const {
        if (!mission.checkEliminateActive(target.col, target.row)) return {};
        for (const Coordina step : steps) {
            const Coordina mover = target + step;
            if (mission.checkEliminateTargetCoodina(mover.col, mover.row, colour)) return mover;
        }
        return {};
    }

    /// Adds the animals of the colour that the finished line would run on into.
    CoordinaList extended(CoordinaList hint, Coordina last, int colour) const {
        for (Coordina cell = last + forward; GridCode::colour(mission.getMissionMatrix(cell)) == colour;
             cell = cell + forward)
            hint.push_back(cell);
        return hint;
    }

    CoordinaList fillGap(Coordina first, int colour) const {
        const Coordina gap = first + forward;
        const Coordina last = gap + forward;
        if (colourAt(last) != colour) return {};
        const auto mover = moverInto(gap, colour, {side, side * -1});
        return mover ? extended({first, *mover, last}, last, colour) : CoordinaList{};
    }

    CoordinaList completePair(Coordina first, int colour) const {
        const Coordina second = first + forward;
        const Coordina after = second + forward;
        if (const auto mover = moverInto(after, colour, {side, side * -1}))
            return extended({first, second, *mover}, after, colour);
        if (const auto mover = moverInto(after, colour, {forward})) return {first, second, *mover};
        if (const auto mover = moverInto(first - forward, colour, {side, side * -1, forward * -1}))
            return {*mover, first, second};
        return {};
    }

    const Mission& mission;
    Coordina forward;
    Coordina side;
};

} // namespace

bool Mission::checkEliminateActive(int col, int row) const {
    return StatusLogic::getMoveEnable(getMissionMatrix(col, row));
}

bool Mission::checkEliminateTargetCoodina(int col, int row, int colour) const {
    const GridType code = getMissionMatrix(col, row);
    return checkEliminateActive(col, row) && StatusLogic::getMathchEnable(code) &&
           GridCode::colour(code) == colour;
}

CoordinaList Mission::checkEliminate() const {
    const int lastRow = maxRow - 1;
    const HintSearch rows(*this, Towards::right, Towards::up);
    for (int row = lastRow; row >= 0; --row)
        if (CoordinaList hint = rows.along({0, row}); !hint.empty()) return hint;

    const HintSearch columns(*this, Towards::up, Towards::right);
    for (int col = 0; col < maxCol; ++col)
        if (CoordinaList hint = columns.along({col, lastRow}); !hint.empty()) return hint;
    return {};
}

CoordinaList Mission::checkHasPowerUp() const {
    for (int row = maxRow - 1; row >= 0; --row)
        for (int col = 0; col < maxCol; ++col)
            if (GridCode::isPowerUp(getMissionMatrix(col, row))) return {{col, row}};
    return {};
}
