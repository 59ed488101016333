// The check that every phase of a turn ends in, and that starts the next.

#include "game/grid/GridContainer.h"

#include "game/grid/BoardServices.h"

using namespace board;

namespace {

constexpr float pauseBeforePraise = 0.5f;

/// Nothing for a booster that is always of use.
std::optional<bool> hasWorkFor(GridType booster) {
    switch (booster) {
    case GridCode::inGameShears: return mission().hasLockGrid();
    case GridCode::inGameMagicWand: return mission().hasMimosa() || mission().hasCrystalsGrid();
    case GridCode::inGameSun: return mission().hasIceGrid();
    default: return std::nullopt;
    }
}

} // namespace

void GridContainer::updateGameStatus(float dt) {
    if (forceQuit) return;
    statusCheckCountdown -= dt;
    if (statusCheckCountdown > 0) return;
    statusCheckCountdown = statusCheckPeriod;
    // Cells that were emptied after their own drop check has run wait for this one.
    if (mission().isAtRest()) onGameCheck();
}

void GridContainer::checkLater(float delay) {
    later(delay, [this] { onGameCheck(); });
}

/// Starts the drops and the cascade that are due. True when something began to clear.
bool GridContainer::onCheck() {
    checkDrop();
    wait = mission().getStatusIsStatic();
    // Lines are left standing in the bonus run, and in a deal that was given up.
    if (gameStatus() == STATUS_GRAND_FINALE || gameStatus() == STATUS_SHUFFLE_FAILED) return false;
    return checkClear(noCoordina, noCoordina);
}

void GridContainer::onGameCheck() {
    // The opening drop moves no cell of the model, so its lines clear, its gaps fill and its cascades are
    // praised as it falls.
    if (forceQuit) return;
    if (onCheck() || !isStill()) return;

    if (std::exchange(needInfectLeaf, false)) infectLeafGrid();
    advanceGameStatus();
    runDueMoveCheck();
}

/// `wait` is only what the last check saw: a swap, a fuse or a booster may have begun since.
bool GridContainer::isStill() const {
    return !forceQuit && wait && !boosterAtWork && mission().getStatusIsStatic();
}

/// The end of the opening hands touch to the player, so the end of the mission, which takes touch away, waits
/// for it; and so does the look for a move, whose failed deal must not forestall the end.
bool GridContainer::isSettled() const {
    return filled && isStill();
}

/// A board without a move deals anew once the hint has found nothing to show.
bool GridContainer::isWaitingForPlayer() const {
    return isTallied() && gameStatus() == STATUS_IDLE && !moveCheckDue && !needInfectLeaf &&
           autoMatchCount == 0 && hasMovesLeft() && !missions().checkTasks() &&
           (!mission().checkEliminate().empty() || !mission().checkHasPowerUp().empty());
}

void GridContainer::advanceGameStatus() {
    switch (gameStatus()) {
    case STATUS_IDLE: praiseCascade([this] { checkGameEnd(); }); break;
    case STATUS_POWER_UP_CLEAN: praiseCascade([this] { gameEndLogic(); }); break;
    case STATUS_GRAND_FINALE_DONE: game().setGameStatus(STATUS_WON); break;
    case STATUS_RESERVED_8:
    case STATUS_WON:
    case STATUS_SHUFFLE_FAILED: leaveMission(); break;
    default: break;
    }
}

/// Goes on at once when there was no cascade, and otherwise after the praise, in the status of before.
void GridContainer::praiseCascade(Callback then) {
    if (autoMatchCount == 0) return then();

    const Callback resume = guarded([this, before = gameStatus(), then] {
        if (gameStatus() != STATUS_AUTO_MATCH_REWARD) return;
        game().setGameStatus(before);
        then();
        runDueMoveCheck();
    });
    const Callback showWord = [this, resume] { effects().showAutoMatchType(autoMatchCount, {0, 0}, resume); };
    game().setGameStatus(STATUS_AUTO_MATCH_REWARD);
    effects().removeAutoMatchEffect(game().getEffectBottom(),
                                    guarded([this, showWord] { afterActions(pauseBeforePraise, showWord); }));
}

void GridContainer::requestMoveCheck() {
    moveCheckDue = true;
    runDueMoveCheck();
}

void GridContainer::runDueMoveCheck() {
    if (!moveCheckDue || !isSettled()) return;
    checkBoosterButtonStatus();
    if (!mayLookForMove()) return;
    moveCheckDue = false;
    checkNoMatch();
}

/// Looks for a move if the board lets it now, and otherwise leaves it to the next landing or the hint.
void GridContainer::checkMovesOnce() {
    if (mayLookForMove()) checkNoMatch();
}

/// The end of the praise checks for the end of the mission, and goals that are still being counted may end
/// it: a deal that fails must forestall neither.
bool GridContainer::mayLookForMove() const {
    return gameStatus() != STATUS_AUTO_MATCH_REWARD && isTallied();
}

void GridContainer::checkBoosterButtonStatus() {
    for (const GridType booster : mission().getBoosterTargetedList())
        if (const auto useful = hasWorkFor(booster))
            *useful ? ui().activePayItem(booster) : ui().forbidPayItem(booster);
}

void GridContainer::leaveMission() {
    game().setGameStatus(STATUS_LEAVING);
    game().exitGame();
}
