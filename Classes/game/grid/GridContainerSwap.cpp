// From touches to a swap, and from the end of a swap to a move.

#include "game/grid/GridContainer.h"

#include "game/data/StatusLogic.h"
#include "game/grid/BoardServices.h"
#include "game/main/FTUEManager.h"

using namespace board;

namespace {

/// Only this finger selects by tapping.
constexpr int firstFinger = 0;

// Power-ups need no entry, because tap fires them and returns before it looks for a sound.
constexpr CodeSound tapSounds[] = {
    {GridCode::purple, "perpal_click"}, {GridCode::red, "red_click"},   {GridCode::yellow, "yellow_click"},
    {GridCode::green, "green_click"},   {GridCode::blue, "blue_click"}, {GridCode::lantern, "Lantern_click"},
    {GridCode::mimosa, "mimosa_click"},
};

// Gives None for the same cell, a diagonal or anything further than one step, which is how
// swapTwoAnimalGrids refuses such pairs.
DIRECTION directionBetween(Coordina from, Coordina to) {
    for (const DIRECTION direction : {DIRECTION::Down, DIRECTION::Up, DIRECTION::Right, DIRECTION::Left})
        if (from + Towards::direction(direction) == to) return direction;
    return DIRECTION::None;
}

} // namespace

bool GridContainer::canPickUp(Coordina cell) const {
    return mission().isIdle(cell) && StatusLogic::getMoveEnable(codeAt(cell)) && getItemGrid(cell);
}

void GridContainer::onTouchesBegan(int touchId, rt::Vec2 point) {
    // Comes before the guards, so that a reused touch id never keeps an item from an earlier
    // touch, even when this one is turned away.
    selectTouchPointDictionary.erase(touchId);
    if (!filled || forceQuit || boosterAtWork) return;

    const Coordina cell = geometry.cellAt(point);
    if (payItem == GridCode::none) {
        if (canPickUp(cell)) pickUp(touchId, cell);
    } else if (mission().isIdle(cell) && GridCode::isOccupied(codeAt(cell))) {
        releaseArmedBooster(cell);
    }
}

void GridContainer::pickUp(int touchId, Coordina cell) {
    ItemGrid* item = getItemGrid(cell);
    // Two fingers cannot hold the same item. The later one is ignored and leaves the selection
    // alone.
    for (const auto& [otherTouch, held] : selectTouchPointDictionary)
        if (held == item) return;
    selectTouchPointDictionary[touchId] = item;

    // A neighbour of the selected cell does not replace it, so that tap can swap the two on
    // release. With (2, 3) selected, touching (3, 3) keeps the selection, while touching (5, 3)
    // moves it there.
    if (touchId != firstFinger)
        resetRadioCoordina();
    else if (!areNeighbours(radioCoordina, cell))
        radioCoordina = cell;
}

void GridContainer::onTouchesMoved(int touchId, rt::Vec2 point) {
    const auto held = selectTouchPointDictionary.find(touchId);
    if (forceQuit || held == selectTouchPointDictionary.end()) return;

    const rt::Ref<ItemGrid> item = held->second;
    // Starts from the item's present cell rather than the one first touched, since the finger
    // holds the item and not a place.
    const Coordina target = geometry.dragTarget(item->getCoordina(), point);
    if (target == item->getCoordina() && !isUseingPayItem) return;

    // One drag is one try, whatever comes of it.
    selectTouchPointDictionary.erase(held);
    if (isUseingPayItem || !canPickUp(target)) return;
    swapTwoAnimalGrids(item, getItemGrid(target), true);
    resetRadioCoordina();
}

void GridContainer::onTouchesEnded(int touchId, rt::Vec2 point) {
    const auto held = selectTouchPointDictionary.extract(touchId);
    // The finger has let go by now, even on a quit. Lifting it also ends the use of a paid item,
    // and that touch then counts as no tap.
    if (forceQuit || std::exchange(isUseingPayItem, false)) return;

    const Coordina cell = geometry.cellAt(point);
    // The handle is empty when the finger took nothing or its drag has been spent. Letting go over
    // another item that can be picked up does neither: the selection stays.
    if (!held || !canPickUp(cell))
        resetRadioCoordina();
    else if (held.mapped() == getItemGrid(cell))
        tap(cell);
}

void GridContainer::onTouchLost(int touchId) {
    selectTouchPointDictionary.erase(touchId);
    isUseingPayItem = false;
}

// The cell must hold an item, which onTouchesEnded makes sure of through canPickUp.
void GridContainer::tap(Coordina cell) {
    ItemGrid* item = getItemGrid(cell);
    if (GridCode::isPowerUp(item->getGridType())) {
        FTUEManager::shared()->removeFtue();
        doNormalPowerUpGridAction(cell);
        resetRadioCoordina();
        return;
    }

    if (radioCoordina != noCoordina) {
        item->play3SelectMotion();
        effects().playSelectEffect(scenePoint(*item));
    }
    if (areNeighbours(radioCoordina, cell)) {
        // The selected cell may have lost its item since; mayPlayerSwap refuses the null.
        swapTwoAnimalGrids(getItemGrid(radioCoordina), item, true);
        resetRadioCoordina();
    } else {
        playSoundFor(item->getGridType(), tapSounds);
    }
}

void GridContainer::resetRadioCoordina() {
    radioCoordina = noCoordina;
    effects().unselectEffect();
}

/// Blocking touch stops new touches only; this makes the fingers that are down let go as well.
void GridContainer::dropFingers() {
    // With the map empty, later moves of these fingers find no item, and lifting them is no tap.
    selectTouchPointDictionary.clear();
    resetRadioCoordina();
}

bool GridContainer::mayPlayerSwap(const ItemGrid* a, const ItemGrid* b) const {
    // An item may have been cleared, caged or overgrown since the finger took or selected it.
    const auto isFree = [this](const ItemGrid* item) {
        return item && getItemGrid(item->getCoordina()) == item && canPickUp(item->getCoordina());
    };
    return hasMovesLeft() && gameStatus() <= STATUS_LEVEL_END && gameStatus() != STATUS_SHUFFLE &&
           isFree(a) && isFree(b);
}

/// Returns the way that `a` goes, or `None` when the swap is refused.
DIRECTION GridContainer::swapTwoAnimalGrids(ItemGrid* a, ItemGrid* b, bool byPlayer) {
    // Only the player's swaps are checked. Other callers must pass two items that exist.
    if (byPlayer && !mayPlayerSwap(a, b)) return DIRECTION::None;
    const DIRECTION direction = directionBetween(a->getCoordina(), b->getCoordina());
    if (direction == DIRECTION::None) return direction;

    playSound("swap");
    mission().setStatusMatrix(a->getCoordina(), GridStatus::Swapping);
    mission().setStatusMatrix(b->getCoordina(), GridStatus::Swapping);
    // Swapping cells are out of everything's reach, so both items outlive the motion.
    a->move(direction, guarded([this, a, b, byPlayer] {
                byPlayer ? onSwapEndByPlayerHandler(a, b) : onSwapEndByAIHandler(a, b);
            }));
    // Relies on both items still reporting their old cells; commitSwap changes them at the end of
    // the motion.
    b->move(directionBetween(b->getCoordina(), a->getCoordina()), {});
    return direction;
}

void GridContainer::commitSwap(ItemGrid* a, ItemGrid* b) {
    // Both cells are read first, because the loop below overwrites the items' coordinates.
    const Coordina from = a->getCoordina();
    const Coordina to = b->getCoordina();
    mission().changeMatrix(to.col, to.row, a->getDirection());
    for (const auto& [item, cell] : {std::pair{a, to}, std::pair{b, from}}) {
        item->setCoordina(cell);
        setItemlGrid(item, cell);
        mission().setStatusMatrix(cell, GridStatus::Idle);
    }
}

void GridContainer::onSwapEndByPlayerHandler(ItemGrid* a, ItemGrid* b) {
    commitSwap(a, b);
    // The swap is committed before the check, which therefore sees the new arrangement. Without a
    // match the items go back as a swap that is not the player's: it ends in onSwapEndByAIHandler,
    // which does not swap again, and no move is spent.
    if (checkClear(a->getCoordina(), b->getCoordina()))
        takeMove();
    else
        swapTwoAnimalGrids(a, b, false);
}

void GridContainer::onSwapEndByAIHandler(ItemGrid* a, ItemGrid* b) {
    commitSwap(a, b);
    onGameCheck();
}

void GridContainer::takeMove() {
    FTUEManager::shared()->removeFtue();
    missionData().subLimitStep();
    // A player who does not let the board settle does not get away without the last move's spread.
    if (std::exchange(needInfectLeaf, true)) infectLeafGrid();
    // A move restarts the wait for the hint.
    promptTime = 0;
    bossAttack();
}
