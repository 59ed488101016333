// Boosters: arming, paying, what each one does, and the step that hands the board back.
//
// A booster shows its animation first and acts a moment later. A cascade may have started in between, so each
// looks again at its targets when it acts.

#include "game/grid/GridContainer.h"

#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "game/components/missionUI/MissionController.h"
#include "game/grid/BoardServices.h"
#include "game/grid/BossGrid.h"
#include "game/main/FTUEManager.h"

using namespace board;

namespace {

constexpr float pauseAfterNets = 0.2f;

UserData& player() {
    return *Application::shared()->getUserData();
}

} // namespace

/// Either `onCell` or `onBoard` is set.
struct GridContainer::Booster {
    GridType code;
    const char* sound;
    float soundDelay;
    void (GridContainer::*onCell)(Coordina);
    void (GridContainer::*onBoard)();
};

// Returns null for a code that has no row in the table. The table is static, so the pointer stays
// valid. Only `usePayItem` tests for null: `boosterControllerRelease` and `releaseAllFrontBooster`
// use the result directly, so any code that reaches them needs a row here.
const GridContainer::Booster* GridContainer::findBooster(GridType code) {
    using Self = GridContainer;
    static constexpr Booster boosters[] = {
        {GridCode::preGameRegisteringBomb, "I_bomb", 0, &Self::preGameRegisteringBomb, nullptr},
        {GridCode::inGameClip, "I_trident", 0.5f, &Self::inGameClip, nullptr},
        {GridCode::inGameRocketCross, "I_cross", 0, &Self::inGameRocketCross, nullptr},
        {GridCode::inGameNets, "I_net", 0.8f, &Self::inGameNets, nullptr},
        {GridCode::inGameRocketThree, "I_3cross", 0, &Self::inGameRocketThree, nullptr},
        {GridCode::inGameBrush, "I_can", 0.8f, nullptr, &Self::inGameBrush},
        {GridCode::inGameMagicWand, "I_fishfood_1", 0.8f, nullptr, &Self::inGameMagicWand},
        {GridCode::inGameShears, "I_scissor", 0.5f, nullptr, &Self::inGameShears},
        {GridCode::inGameSun, "I_fishfood_1", 0, nullptr, &Self::inGameSun},
        {GridCode::preGameAddStep, nullptr, 0, nullptr, &Self::preGameAddStep},
        {GridCode::preGameRandomBomb, nullptr, 0, nullptr, &Self::preGameRandomBomb},
        {GridCode::preGameRocketCrossAndBomb, nullptr, 0, nullptr, &Self::preGameRocketCrossAndBomb},
    };
    const Booster* found = std::ranges::find(boosters, code, &Booster::code);
    return found == std::end(boosters) ? nullptr : found;
}

// Depends on the order of the status values: whatever lies below `STATUS_LEVEL_END` counts as
// play, with the shuffle as the one exception.
bool GridContainer::isPlayersTurn() const {
    return filled && !forceQuit && gameStatus() < STATUS_LEVEL_END && gameStatus() != STATUS_SHUFFLE;
}

// True means that the booster is armed, could not be paid for, or is already over. False means
// that it was not accepted, or that a board booster has started and is still at work, so false
// alone does not tell that nothing happened.
bool GridContainer::usePayItem(GridType code) {
    if (isUseingPayItem || boosterAtWork || !isPlayersTurn()) return false;

    // Disarms first, so a request that fails further down leaves no earlier booster armed.
    payItem = GridCode::none;
    // This use ends the lesson that waits for it, and that lesson pays for a booster it gave.
    const int lesson = FTUEManager::shared()->getCurrentId();
    FTUEManager::shared()->removeFtue();
    const Booster* booster = findBooster(code);
    if (!booster) return false;

    dropFingers();
    // Arming costs nothing. `releaseArmedBooster` takes the payment once a cell is chosen, which
    // is why `unUsePayItem` has nothing to give back.
    if (booster->onCell) {
        payItem = code;
        return true;
    }
    if (!FTUEManager::shared()->payForGift(lesson, code) && !payFor(code)) return true;

    // Set before the release, because a booster that finds no target ends inside that call and
    // clears the flag again.
    isUseingPayItem = true;
    boosterControllerRelease(code, {});
    // The pre-game boosters are done at once, and have no closing step of their own.
    if (isUseingPayItem && !boosterAtWork) inGameActionEndCallBack();
    // With no lock on the board, the shears are refunded and closed within the release, so this
    // gives true. With a lock they still wait for their delay, and it gives false.
    return !isUseingPayItem;
}

bool GridContainer::unUsePayItem() {
    payItem = GridCode::none;
    return true;
}

/// The tutorial's boosters are free.
bool GridContainer::payFor(GridType booster) {
    // The tutorial is asked first, so `useBooster` is not reached while one is showing.
    return FTUEManager::shared()->isShowing() || player().useBooster(booster);
}

// Expects a booster to be armed. If the payment fails, it stays armed and the tutorial stays up.
void GridContainer::releaseArmedBooster(Coordina cell) {
    // The payment has to come before `removeFtue`, since `payFor` makes a booster free only while
    // the tutorial is showing.
    if (!isPlayersTurn() || !payFor(payItem)) return;
    // The exchange disarms the booster before its action runs.
    boosterControllerRelease(std::exchange(payItem, GridCode::none), cell);
    isUseingPayItem = true;
    FTUEManager::shared()->removeFtue();
}

void GridContainer::boosterControllerRelease(GridType code, Coordina cell) {
    ui().cancelUsePayItem(code);
    MissionController::getInstance()->boosterTrack(code, MissionController::BoosterTrackType::Used, 0, 0, 0);

    const Booster& booster = *findBooster(code);
    // Wakes `updateGridPostion`, which does nothing while `wait` is true, and keeps `isStill`
    // false until a new check has looked at the board.
    wait = false;
    if (booster.sound) playSound(booster.sound, booster.soundDelay);
    booster.onCell ? (this->*booster.onCell)(cell) : (this->*booster.onBoard)();
}

// While `boosterAtWork` is set, `isStill` is false: cascades go on, but the game status does not
// advance and no move is looked for. Every path after this call must therefore end in
// `inGameActionEndCallBack`, or the mission would stall.
void GridContainer::beginBoosterAction() {
    boosterAtWork = true;
    ui().forbidTouch();
}

void GridContainer::inGameActionEndCallBack() {
    // Cleared before `onGameCheck`, which would otherwise stop at `isStill` and not advance the
    // status.
    boosterAtWork = false;
    isUseingPayItem = false;
    promptTime = 0;
    returnTouch();
    onGameCheck();
}

// The delay counts from this call and not from the booster's own action, so a caller that
// schedules both at once has to add the two times.
void GridContainer::closeBoosterLater(float delay) {
    later(delay, [this] { inGameActionEndCallBack(); });
}

void GridContainer::refund(GridType booster) {
    player().addBoosterNumber(booster, 1);
    inGameActionEndCallBack();
}

/// Undoes a `forbidTouch` of the board's, unless the mission has taken the board from the player since.
void GridContainer::returnTouch() {
    if (isPlayersTurn()) ui().activeTouch();
}

/// The scene point at which a booster strikes. The boss's first cell gives the middle of the boss.
rt::Vec2 GridContainer::targetPoint(Coordina cell) const {
    const ItemGrid* item = getItemGrid(cell);
    return item && item == bossGrid.get() ? scenePoint(*item) : scenePoint(cell);
}

/// Plays the effect inside a selection marker.
void GridContainer::mark(Coordina cell, EffectID effect) {
    const unsigned marker = effects().addSelectEffect(targetPoint(cell));
    // The callback holds only the marker's number, so it does not depend on the container.
    effects().playItem(targetPoint(cell), effect, [marker] { effects().removeSelectEffect(marker); });
}

// Boosters that are aimed at a cell.

void GridContainer::preGameRegisteringBomb(Coordina cell) {
    const bool atBoss = bossGrid && mission().isBoss(cell);
    effects().playItem(atBoss ? scenePoint(*bossGrid) : scenePoint(cell), EffectID::Bomb9);
    // `checkNeighborMathchBy` lets a boss be damaged only while this is set, and uses it up with
    // the first boss cell it meets.
    clearByMove = true;
    powerUpItemClear(CoordinaGroups{mission().getBombRectHitList(cell, 1)}, PowerDownWreckMode::AllAtOnce);
    // `checkBoosterButtonStatus` has no rule for this booster, so it will not switch the button
    // back on.
    ui().forbidPayItem(GridCode::preGameRegisteringBomb);
}

void GridContainer::inGameClip(Coordina cell) {
    beginBoosterAction();
    mark(cell, EffectID::Claw);
    later(tuning().inGameClipDelayTime, [this, cell] {
        // Read when the claw closes and not when the player aimed, as the cell may hold something
        // else by then.
        const GridType code = codeAt(cell);
        if (GridCode::isPowerUp(code)) return inGameActionEndCallBack();

        if (GridCode::isBoss(code))
            bossClear(tuning().SKILL_DAMAGE);
        else if (isUntouched(targetAt(cell)) && (GridCode::isAnimal(code) || GridCode::isBlocker(code)))
            grab(cell);
        // Also reached when nothing was grabbed, so that touch comes back in any case.
        closeBoosterLater(tuning().CHECK_DROP_DEALY_TIME);
    });
}

void GridContainer::grab(Coordina cell) {
    statCollect(cell);
    effectController(cell, 0);
    if (GridCode::isAnimal(codeAt(cell))) return commonAnimalClear(cell);

    // Blockers skip `beginClear`, so the steps it would take are done here: the motion, the busy
    // status and the delayed hit.
    if (!hasLeftForGoal(cell)) getItemGrid(cell)->play4ClearMotion();
    mission().setStatusMatrix(cell, GridStatus::Clearing);
    onClearCompleteHandler(cell, clearTime());
}

void GridContainer::inGameRocketCross(Coordina cell) {
    effects().playItem(targetPoint(cell), EffectID::CrossRocket);
    clearByMove = true;
    powerUpItemClear(mission().getRocketDestroyHVList(cell, true), PowerDownWreckMode::OneByOne);
}

void GridContainer::inGameRocketThree(Coordina cell) {
    for (const EffectID rockets : {EffectID::ThreeColumnRocket, EffectID::ThreeRowRocket})
        effects().playItem(targetPoint(cell), rockets, {}, game().getEffectTop());

    // Both are listed before either is reserved, so the cells where they cross are hit twice.
    const CoordinaGroups columns = mission().getRocketDestroyVList(cell, 3, true);
    const CoordinaGroups rows = mission().getRocketDestroyHList(cell, 3, false);
    reserve(columns);
    reserve(rows);
    // The lists are copied into the callback, so it can run after this method has returned.
    launchThreeRockets([this, columns, rows] {
        // Set here and not before the launch, because a cascade that starts in between sets it to
        // false in `checkClear`.
        clearByMove = true;
        powerUpItemClear(columns, PowerDownWreckMode::OneByOne);
        powerUpItemClear(rows, PowerDownWreckMode::OneByOne);
    });
}

void GridContainer::inGameNets(Coordina cell) {
    const GridType prey = codeAt(cell);
    if (!GridCode::isAnimal(prey)) return refund(GridCode::inGameNets);

    beginBoosterAction();
    // Whole codes are compared, and ice and locks are part of the code. Aiming at an iced animal
    // therefore catches those with the same ice, not the plain ones of its colour.
    const std::vector<Target> targets = targetsWhere([prey](GridType code) { return code == prey; });
    // Two nets fall on each animal; the second takes the marker away when it is done.
    for (const Target& target : targets) {
        effects().playItem(scenePoint(target.cell), EffectID::Nets);
        mark(target.cell, EffectID::Nets);
    }
    later(tuning().inGameNetsDelayTime, [this, targets] {
        CoordinaList caught;
        for (const Target& target : targets)
            if (isUntouched(target)) caught.push_back(target.cell);
        statCollect(caught);
        for (const Coordina each : caught) commonAnimalClear(each);
    });
    // Scheduled alongside the catch, so the use closes one drop check delay plus 0.2 after the
    // nets have acted.
    closeBoosterLater(tuning().inGameNetsDelayTime + tuning().CHECK_DROP_DEALY_TIME + pauseAfterNets);
}

// Boosters that act on the whole board.

void GridContainer::inGameBrush() {
    beginBoosterAction();
    GridType colour = mission().getComboGridType();
    if (colour == GridCode::none) colour = GridCode::animalOfColour(MUtil::random(1, GridCode::colourCount));

    CoordinaList candidates =
        missions().assignItemGrid(GridTypeInterval::ANIMAL_FIVE_COLOURS, true, false, colour);
    // The action has already begun, so even this early exit must go through the closing step.
    if (candidates.empty()) return inGameActionEndCallBack();

    // The list is tested again each round, so a board with fewer candidates than
    // `LAST_COLOR_COUNT` simply gets fewer brushes.
    for (int i = 0; i < tuning().LAST_COLOR_COUNT && !candidates.empty(); ++i) {
        const Target target = targetAt(takeRandom(candidates));
        mark(target.cell, EffectID::Brush);
        later(tuning().inGameBrushDelayTime, [this, target, colour] {
            if (isUntouched(target)) transformGrid(target.cell, colour);
        });
    }
    closeBoosterLater(tuning().inGameBrushDelayTime + tuning().LAST_COLOR_TIME);
}

void GridContainer::inGameMagicWand() {
    const CoordinaList cells = joined({missions().assignItemGrid(GridTypeInterval::MIMOSA),
                                       missions().assignItemGrid(GridTypeInterval::CRYSTAL)});
    if (cells.empty()) return refund(GridCode::inGameMagicWand);

    beginBoosterAction();
    // Holds the cells during the delay; the callback then hits them without the `isUntouched` test
    // that other boosters make.
    reserve({cells});
    for (const Coordina cell : cells) mark(cell, EffectID::MagicWand);
    later(tuning().inGameMagicWandDelayTime, [this, cells] {
        statCollect(cells);
        // Takes one layer only. `wearDownBlocker` empties the cell if that was the last, and
        // otherwise reopens it.
        for (const Coordina cell : cells) wearDownBlocker(cell);
        inGameActionEndCallBack();
    });
}

void GridContainer::inGameShears() {
    peel(GridCode::inGameShears, GridCode::locks, EffectID::Shears, tuning().inGameShearsDelayTime,
         [this](ItemGrid& item) {
             item.play4ClearMotion();
             destroyItemGridChild(item.getCoordina());
         });
}

void GridContainer::inGameSun() {
    peel(GridCode::inGameSun, GridCode::iceLayers, EffectID::Ice, tuning().inGameSunDelayTime,
         [](ItemGrid& item) { item.onDestroy(); });
}

/// Frees every animal that has `layers` of a kind, one `takeLayer` at a time.
void GridContainer::peel(GridType booster, int (*layers)(GridType), EffectID effect, float delay,
                         std::function<void(ItemGrid&)> takeLayer) {
    // `layers` reads the count out of a code, so one method serves both locks and ice.
    const std::vector<Target> targets = targetsWhere([layers](GridType code) { return layers(code) > 0; });
    if (targets.empty()) return refund(booster);

    beginBoosterAction();
    for (const Target& target : targets) mark(target.cell, effect);
    later(delay, [=, this] {
        for (const Target& target : targets) {
            if (!isUntouched(target)) continue;
            // The count is read once, before the first layer goes: a lock of 2 gives two calls of
            // `takeLayer`.
            for (int left = layers(codeAt(target.cell)); left > 0; --left) takeLayer(*target.item);
            // Makes the freed animal idle again, so that the check in the closing step can match
            // it or let it fall.
            reopen(target.cell);
        }
        inGameActionEndCallBack();
    });
}

// Boosters that are chosen before the mission.

void GridContainer::releaseAllFrontBooster() {
    if (forceQuit) return;
    for (const std::vector<GridType> chosen = missions().getFrontBoosterList();
         const GridType code : chosen) {
        player().useBooster(code);
        // The display adds these moves itself, as its stars land.
        if (code == GridCode::preGameAddStep)
            ui().playStepBoosterAction();
        else
            (this->*findBooster(code)->onBoard)();
    }
    // Emptied so that a second call does not spend the same boosters again.
    missions().clearFrontBooster();
}

// Reached through the table when bought in play; `releaseAllFrontBooster` leaves the moves to the
// display instead.
void GridContainer::preGameAddStep() {
    for (int i = 0; i < tuning().PRE_GAME_ADD_STEP; ++i) missionData().addLimitStep();
}

void GridContainer::preGameRandomBomb() {
    placePieces({GridCode::diamondBomb});
}

void GridContainer::preGameRocketCrossAndBomb() {
    placePieces({GridCode::diamondBomb, GridCode::crossRocket});
}

void GridContainer::placePieces(std::initializer_list<GridType> pieces) {
    CoordinaList candidates = missions().assignItemGrid(GridTypeInterval::ANIMAL_FIVE_COLOURS, true, true);
    for (const GridType piece : pieces) {
        // The pieces share one list and are placed in the order given, so when cells run out it is
        // the later ones that are left out.
        if (candidates.empty()) return;
        const Coordina cell = takeRandom(candidates);
        transformGrid(cell, piece);
        const unsigned marker = effects().addSelectEffect(scenePoint(cell));
        later(transformTime(), [marker] { effects().removeSelectEffect(marker); });
    }
}
