/*
 * Compares what the board shows with what the model says, and puts the first disagreement into
 * words. findFlaw() sends each cell through flawOfCell(), which hands a cell's item on to
 * flawOfItem(), and then searches the board's children for items that no cell owns. The helpers
 * return a literal, or null for no flaw. The checks suit a board at rest, since falling items
 * would fail them.
 */
#include "desktop/bot/Inspection.h"

#include "game/data/Mission.h"
#include "game/data/StatusLogic.h"
#include "game/grid/Floor.h"
#include "game/grid/GridContainer.h"
#include "runtime/core/Log.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

constexpr float placeTolerance = 0.5f;

// Looks one way from the cell, so a line is found at its first cell: columns 2, 3 and 4 of one
// colour are reported at column 2.
bool startsLine(const Mission& mission, Coordina cell, Coordina step) {
    const auto matches = [&](int distance) {
        const GridType code = mission.getMissionMatrix(cell + step * distance);
        return StatusLogic::getMathchEnable(code) &&
               GridCode::colour(code) == GridCode::colour(mission.getMissionMatrix(cell));
    };
    return matches(0) && matches(1) && matches(2);
}

bool couldBeFilled(const Mission& mission, Coordina gap) {
    const auto canFall = [&](Coordina cell) {
        return StatusLogic::getMoveEnable(mission.getMissionMatrix(cell));
    };
    // canSlide has to be worked out before the loop, which moves `above`. The climb passes
    // unoccupied cells; reaching row -1 means that the column is open to the top, which counts as
    // fillable.
    Coordina above = gap + Towards::up;
    const bool canSlide = canFall(above + Towards::left) || canFall(above + Towards::right);
    while (above.row >= 0 && !GridCode::isOccupied(mission.getMissionMatrix(above))) --above.row;
    return above.row < 0 || canFall(above) || canSlide;
}

// A mirrored node, with a negative scale, still shows. The node's ancestors are not looked at.
bool shows(const rt::Node* node) {
    return node && node->isVisible() && node->opacity() > 0 && std::abs(node->scale().x) > 0;
}

const char* flawOfItem(const GridContainer& board, const ItemGrid& item, Coordina cell, GridType code) {
    // A crate counts its hits in its item's code alone.
    if (item.getGridType() != code && !GridTypeInterval::CRATE.include(code))
        return "its item is of another kind";
    if (item.parent() != &board || item.getCoordina() != cell) return "its item belongs elsewhere";
    if (rt::distance(item.position(), board.cellPosition(cell)) > placeTolerance)
        return "its item is out of place";
    if (!shows(&item) || !shows(item.getItem())) return "its item does not show";
    // A running action may be changing the scale, so the size is judged only when there is none.
    if (item.actionCount() == 0 && item.scale() != rt::Vec2(1, 1)) return "its item has the wrong size";
    return nullptr;
}

const char* flawOfCell(const GridContainer& board, const Mission& mission, Coordina cell) {
    const GridType code = mission.getMissionMatrix(cell);
    const ItemGrid* item = board.getItemGrid(cell);
    const Floor* floor = board.getFloor(cell);

    // A missing floor counts as 0, and so does a negative value in the model: no floor agrees with
    // -1.
    if ((floor ? floor->getHP() : 0) != std::max(mission.getBgMatrix(cell), 0))
        return "its floor is not the model's";
    if (mission.getEffectMatrix(cell) != EffectType::None) return "it is still marked as collected";
    if (code == GridCode::empty && couldBeFilled(mission, cell)) return "it could be filled";
    if (!GridCode::isOccupied(code)) return item ? "it has an item but no code" : nullptr;
    // Boss cells answer to the board's one boss node, so they leave before the tests for lines and
    // items.
    if (GridCode::isBoss(code)) return board.getBossGrid() ? nullptr : "the boss is gone";
    if (startsLine(mission, cell, Towards::right) || startsLine(mission, cell, Towards::down))
        return "a line is left standing";
    return item ? flawOfItem(board, *item, cell, code) : "it has no item";
}

bool isStray(const GridContainer& board, const rt::Node* child) {
    const auto* item = dynamic_cast<const ItemGrid*>(child);
    return item && !GridCode::isBoss(item->getGridType()) && board.getItemGrid(item->getCoordina()) != item;
}

} // namespace

std::optional<std::string> findFlaw(const GridContainer& board, const Mission& mission) {
    for (const Coordina cell : mission.cells())
        if (const char* flaw = flawOfCell(board, mission, cell))
            return rt::format("column %d, row %d, code %d: %s", cell.col, cell.row,
                              mission.getMissionMatrix(cell), flaw);
    // The pass over the cells cannot see an item that its cell no longer points to.
    if (std::ranges::any_of(board.children(), [&](const rt::Node* child) { return isStray(board, child); }))
        return "an item is in no cell";
    return std::nullopt;
}

std::string describe(const Mission& mission) {
    std::string text;
    // The line breaks come out right only if cells() runs row by row.
    for (const Coordina cell : mission.cells())
        text += rt::format("%5d/%d%s", mission.getMissionMatrix(cell),
                           static_cast<int>(mission.getStatusMatrix(cell)),
                           cell.col + 1 == mission.getMaxCol() ? "\n" : "");
    return text;
}

} // namespace desktop
