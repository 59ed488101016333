// The board's cells and delays, its opening, and its frame.

#include "game/grid/GridContainer.h"

#include "engine/extensions/VisibleRect.h"
#include "engine/util/TimeTween.h"
#include "game/grid/BoardServices.h"
#include "game/grid/BossGrid.h"
#include "game/grid/ItemFactroy.h"
#include "game/main/FTUEManager.h"
#include "runtime/actions/Actions.h"
#include "runtime/core/Log.h"

using namespace board;
namespace act = rt::act;

namespace {

// Row 2 starts its pulse after 0.2 seconds, each row one step behind the row above it.
constexpr float pulseDelayPerRow = 0.1f;
constexpr float pulseHalfTime = 0.2f;
constexpr float pulseScale = 1.2f;

} // namespace

GridContainer* GridContainer::create() {
    return rt::make<GridContainer>();
}

// The halves are whole numbers: nine columns give column 4, the middle one.
GridContainer::GridContainer()
    : geometry(tuning(), MissionManager::MAX_COL, MissionManager::MAX_ROW), centreCoordina{
                                                                                MissionManager::MAX_COL / 2,
                                                                                MissionManager::MAX_ROW / 2} {
    setSize(geometry.size());
}

// Defined here, where BossGrid is a complete type; the header only declares it forward.
GridContainer::~GridContainer() = default;

bool GridContainer::onInitContainer() {
    // Makes every cell a null item. This has to come before the opening, because setItemlGrid
    // writes into existing rows.
    animalGridDictionary.assign(MissionManager::MAX_ROW, ItemMatrix::value_type(MissionManager::MAX_COL));
    startUpdates();
    return true;
}

void GridContainer::update(float dt) {
    checkEliminate(dt);
    updateGameStatus(dt);
    updateAutoPowerUp(dt);
    // Moves on the clock behind later, so its delayed steps run after this frame's checks and
    // before the falling items move.
    TimeTween::getInstance()->onWorldTimerRunHandler(dt);
    updateGridPostion(dt);
}

// Cells.

ItemGrid* GridContainer::getItemGrid(Coordina cell) const {
    // Before onInitContainer there are no rows, so each cell gives null then too.
    if (cell.row < 0 || cell.row >= std::ssize(animalGridDictionary)) return nullptr;
    const auto& row = animalGridDictionary[cell.row];
    return cell.col >= 0 && cell.col < std::ssize(row) ? row[cell.col].get() : nullptr;
}

// Changes only the matrix: addItem puts the item into the scene, and the model is written
// separately. The cell must lie on the board, as the indices are not checked here.
void GridContainer::setItemlGrid(ItemGrid* item, Coordina cell) {
    animalGridDictionary[cell.row][cell.col] = item;
}

void GridContainer::addItem(ItemGrid* item, Depth depth) {
    addChild(item, zOrder() + static_cast<int>(depth));
}

// Clears the scene, the matrix and the model together, so that none of them still shows an item
// that the others have lost.
void GridContainer::resetGrid(Coordina cell) {
    if (ItemGrid* item = getItemGrid(cell)) item->remove();
    setItemlGrid(nullptr, cell);
    mission().setStatusMatrix(cell, GridStatus::WaitingToOpen);
    mission().setMissionMatrix(cell, GridCode::empty);
    mission().setEffectMatrix(cell, EffectType::None);
}

// The new item belongs to no cell yet; the caller adds it and enters it in the matrix. Null when
// the factory makes nothing for the code.
ItemGrid* GridContainer::creatAnimal(GridType code) {
    ItemGrid* item = ItemFactroy::getInstance()->creatItemGrid(code);
    if (RT_ASSERT(item, "Create GridContainer::creatGridBox::animal fail with SecondBranchPrototype!"))
        item->play1SmartMotion();
    return item;
}

ItemGrid* GridContainer::getRandomAnimalGrid() {
    return creatAnimal(mission().randomAddData());
}

void GridContainer::eachGrid(const std::function<void(ItemGrid&)>& visit) const {
    for (int col = 0; col < MissionManager::MAX_COL; ++col)
        for (int row = 0; row < MissionManager::MAX_ROW; ++row)
            if (ItemGrid* item = getItemGrid(col, row); item && item != bossGrid.get()) visit(*item);
}

// The target holds a reference of its own, so the item can still be compared after it has left the
// board.
GridContainer::Target GridContainer::targetAt(Coordina cell) const {
    return {cell, getItemGrid(cell)};
}

std::vector<GridContainer::Target>
GridContainer::targetsWhere(const std::function<bool(GridType)>& wanted) const {
    std::vector<Target> targets;
    // The code comes from the model and the item from the matrix; a cell needs both to be taken.
    for (const Coordina cell : mission().cells())
        if (getItemGrid(cell) && wanted(codeAt(cell))) targets.push_back(targetAt(cell));
    return targets;
}

// Compares the item itself, not its code: if another item of the same colour has dropped into the
// cell since, the target no longer holds.
bool GridContainer::isInPlace(const Target& target) const {
    return target.item && getItemGrid(target.cell) == target.item &&
           target.item->getDropStatus() == ItemGrid::DropStatus::Resting &&
           mission().getStatusMatrix(target.cell) != GridStatus::Swapping;
}

bool GridContainer::isUntouched(const Target& target) const {
    return isInPlace(target) && mission().isIdle(target.cell);
}

// Delays.

GridContainer::Callback GridContainer::guarded(Callback step) {
    // Both conditions are looked at when the step is due, not when it is planned, so a quit also
    // stops steps that are already waiting.
    return rt::whileAlive(this, [this, step = std::move(step)] {
        if (!forceQuit) step();
    });
}

void GridContainer::later(float delay, Callback step) {
    TimeTween::getInstance()->delayedCall(delay, guarded(std::move(step)));
}

// Runs as an action of the board, which suits waits that are measured against the actions of
// items, as in the opening.
void GridContainer::afterActions(float delay, Callback step) {
    run(act::callAfter(delay, guarded(std::move(step))));
}

// The opening.

void GridContainer::doFillAnimalContainer(const std::vector<std::vector<int>>& levelGrid) {
    float longestDrop = 0;
    for (const Coordina cell : mission().cells()) {
        const GridType code = levelGrid[cell.row][cell.col];
        // The level carries the boss's code in more than one cell. The first one reached makes the
        // boss, and the others are passed over once bossGrid is set.
        if (!GridCode::isOccupied(code) || (GridCode::isBoss(code) && bossGrid)) continue;

        ItemGrid* item = creatAnimal(code);
        if (!item) {
            // The model must not keep a code for which the board has no item.
            mission().setMissionMatrix(cell, GridCode::empty);
            continue;
        }
        addItem(item, Depth::Dropped);
        setItemlGrid(item, cell);
        if (auto* boss = dynamic_cast<BossGrid*>(item))
            placeBoss(boss, cell);
        else
            longestDrop = std::max(longestDrop, dropIn(item, cell));
    }

    playSound("FillGird");
    // Touch stays off through the drop and the pulse; didFillAnimalContainer turns it on again.
    ui().forbidTouch();
    // Waits for the slowest drop. The boss is placed without falling and adds nothing to the wait.
    afterActions(longestDrop, [this] { pulseRows(); });
}

// The mission must have a boss, since its attack limit is read from there.
void GridContainer::placeBoss(BossGrid* boss, Coordina cell) {
    bossGrid = boss;
    boss->setAttackLimitNum(mission().getBoss()->addStep);
    // The boss's cell is the upper left of its block, although it is drawn at the centre: cells at
    // (100, 300) and, diagonally, (160, 240) put it at (130, 270).
    boss->setCoordina(cell);
    // It stands in the middle of its two by two cells.
    boss->setPosition((cellPosition(cell) + cellPosition(cell + Towards::right + Towards::down)) / 2.f);
}

/// The outer columns start higher, so that the board fills from the middle. Returns how long the drop takes.
float GridContainer::dropIn(ItemGrid* item, Coordina cell) {
    const rt::Vec2 place = cellPosition(cell);
    // With the centre in column 4, an item for column 1 is three columns out and starts one and a
    // half cell heights above the top.
    const auto columnsFromCentre = static_cast<float>(std::abs(centreCoordina.col - cell.col));
    item->setCoordina(cell);
    item->setPosition({place.x, VisibleRect::top().y + columnsFromCentre * geometry.cellSize().height / 2});
    return item->dropTo(place, [item] { item->play5DropMotion(); });
}

// The boss is left out by eachGrid and does not pulse.
void GridContainer::pulseRows() {
    eachGrid([](ItemGrid& item) {
        item.run(act::sequence({act::delay(item.getCoordina().row * pulseDelayPerRow),
                                act::scaleTo(pulseHalfTime, pulseScale), act::scaleTo(pulseHalfTime, 1)}));
    });
    // With nine rows this waits 1.3 seconds; the last row starts at 0.8 and ends at 1.2, so every
    // item is back at its full scale.
    afterActions(MissionManager::MAX_ROW * pulseDelayPerRow + 2 * pulseHalfTime,
                 [this] { didFillAnimalContainer(); });
}

void GridContainer::didFillAnimalContainer() {
    // Set before the check at the end, which relies on the opening being over.
    filled = true;
    FTUEManager::shared()->onEnterGame(position(), ui().getInfoBgPosition(),
                                       ui().getInGameBoosterPosition(GridCode::empty));
    ui().activeTouch();
    checkBoosterButtonStatus();
    // The end of the mission and the look for a move have waited for the opening to end.
    onGameCheck();
}
