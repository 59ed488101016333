// Falling, sliding and refilling. A drop changes the model when it is planned; the item catches up.

#include "game/grid/GridContainer.h"

#include "game/data/StatusLogic.h"
#include "game/grid/BoardServices.h"
#include "runtime/core/Log.h"

using namespace board;

/// Plans every drop that can start now, and tells whether there was one.
bool GridContainer::checkDrop() {
    missions().setAllStatusWaitingToOpen();

    // From the bottom up, so that the cell an item leaves is filled in the same pass.
    bool planned = false;
    std::vector<int> newItems(MissionManager::MAX_COL);
    for (int row = MissionManager::MAX_ROW - 1; row >= 0; --row)
        for (int col = 0; col < MissionManager::MAX_COL; ++col)
            if (codeAt({col, row}) == GridCode::empty) planned |= fillCell({col, row}, newItems[col]);

    if (planned) promptTime = 0;
    if (checkDropOut() || planned) wait = false;
    return planned;
}

bool GridContainer::fillCell(Coordina cell, int& newItemsInColumn) {
    const auto [fromTop, kind, source] = missions().findCommingGrid(cell.col, cell.row);
    if (fromTop) {
        ItemGrid* item = getRandomAnimalGrid();
        if (!item) return false;
        addItem(item, Depth::Dropped);
        item->setCoordina(cell.col, -++newItemsInColumn, true);
        sendDown(item, cell, CommingGrid::Kind::Straight);
        return true;
    }

    if (kind == CommingGrid::Kind::None) return false;
    ItemGrid* item = getItemGrid(source);
    if (!RT_ASSERT(item, "commingAnimal is NULL.")) return false;
    sendDown(item, cell, kind);
    setItemlGrid(nullptr, source);
    mission().setMissionMatrix(source, GridCode::empty);
    return true;
}

void GridContainer::sendDown(ItemGrid* item, Coordina cell, CommingGrid::Kind kind) {
    const Coordina from = item->getCoordina();
    if (kind == CommingGrid::Kind::Straight)
        missions().setDropingGridStatus(from.row, cell.row, cell.col, GridStatus::DropThrough,
                                        GridStatus::DropTarget);
    else
        missions().setInclineGridStatus(from.col, from.row, cell.col, cell.row, GridStatus::Idle,
                                        GridStatus::SlideTarget);

    leaveOpeningDrop(*item);
    item->downTo(cell.col, cell.row);
    item->setTag(ItemGrid::tagFor(cell.col, cell.row));
    setItemlGrid(item, cell);
    mission().setMissionMatrix(cell, item->getGridType());
}

/// An item that the opening is still dropping in falls on from where it is. The opening's pulse only begins
/// once every item is in its cell.
void GridContainer::leaveOpeningDrop(ItemGrid& item) {
    if (!filled && item.getDropStatus() == ItemGrid::DropStatus::Resting &&
        item.position() != cellPosition(item.getCoordina()))
        item.stopActions();
}

/// Lets the items that leave through the bottom go, from any lowest cell of a column but the top row's.
bool GridContainer::checkDropOut() {
    bool started = false;
    for (int col = 0; col < MissionManager::MAX_COL; ++col) {
        Coordina lowest{col, MissionManager::MAX_ROW - 1};
        while (lowest.row > 0 && codeAt(lowest) == GridCode::none) --lowest.row;

        ItemGrid* item = getItemGrid(lowest);
        if (lowest.row == 0 || !item || !mission().isIdle(lowest)) continue;
        if (!StatusLogic::getDropOutEnable(codeAt(lowest))) continue;
        leaveOpeningDrop(*item);
        item->downTo(col, lowest.row + 1);
        item->setDropOut(true);
        mission().setStatusMatrix(lowest, GridStatus::DropThrough);
        started = true;
    }
    return started;
}

void GridContainer::updateGridPostion(float dt) {
    if (wait) return;
    promptTime = 0;

    bool anyArrived = false;
    for (int row = MissionManager::MAX_ROW - 1; row >= 0; --row) {
        for (int col = 0; col < MissionManager::MAX_COL; ++col) {
            ItemGrid* item = getItemGrid(col, row);
            if (!item) continue;
            item->onWorldTimerRunHander(dt);
            if (!item->getArrive()) continue;
            item->getDropOut() ? onDropOutCompleteHandler(item) : onDropCompleteHandler(item);
            anyArrived = true;
        }
    }
    if (!anyArrived) return;
    onGameCheck();
    if (wait) requestMoveCheck();
}

void GridContainer::onDropCompleteHandler(ItemGrid* item) {
    const Coordina cell = item->getCoordina();
    mission().setStatusMatrix(cell, GridStatus::WaitingToOpen);
    item->play5DropMotion();

    // The gaps and holes that it fell through are free again.
    if (item->getDropStatus() == ItemGrid::DropStatus::Falling)
        for (Coordina above = cell + Towards::up; above.row >= 0 && !GridCode::isOccupied(codeAt(above));
             --above.row)
            mission().setStatusMatrix(above, GridStatus::WaitingToOpen);

    item->setArrive(false);
    item->setDropStatus(ItemGrid::DropStatus::Resting);
}

void GridContainer::onDropOutCompleteHandler(ItemGrid* item) {
    const Coordina cell = item->getCoordina() + Towards::up;
    statCollect(cell);
    resetGrid(cell);
}
