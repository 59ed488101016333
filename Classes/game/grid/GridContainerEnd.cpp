// The end of a mission: the power-ups that are left, the decision, and the bonus run.

#include "game/grid/GridContainer.h"

#include "game/grid/BackBoxBorder.h"
#include "game/grid/BoardServices.h"
#include "game/grid/MissionComplete.h"
#include "runtime/actions/Actions.h"

using namespace board;

namespace {

constexpr float backdropFadeTime = 1;
constexpr int starsPerChime = 5;

} // namespace

/// Whether the goals have been told of everything that was cleared.
bool GridContainer::isTallied() const {
    return isSettled() && collectFlyingCount == 0 && breakingFloorCount == 0;
}

void GridContainer::checkGameEnd() {
    if (!isTallied() || (hasMovesLeft() && !missions().checkTasks())) return;
    game().setGameStatus(STATUS_LEVEL_END);
    dropFingers();
    effects().removeAutoMatchEffect(game().getEffectBottom());
}

void GridContainer::updateAutoPowerUp(float dt) {
    if (forceQuit || gameStatus() != STATUS_LEVEL_END) return;
    autoPowerUpTime += dt;
    if (autoPowerUpTime < tuning().GRAND_FINAL_POWER_UP_DELAY_GAP) return;
    autoPowerUpTime = 0;
    gameEndAndPowerUpClean();
}

void GridContainer::gameEndAndPowerUpClean() {
    const CoordinaList powerUps = missions().assignItemGrid(GridTypeInterval::POWER_UP);
    if (powerUps.empty())
        game().setGameStatus(STATUS_POWER_UP_CLEAN);
    else
        doNormalPowerUpGridAction(powerUps.front());
}

void GridContainer::gameEndLogic() {
    if (gameStatus() != STATUS_POWER_UP_CLEAN || !isTallied()) return;
    if (missions().checkTasks())
        celebrate();
    else if (hasMovesLeft()) // They were given after the last one had been used.
        game().setGameStatus(STATUS_IDLE);
    else
        offerExtraMoves();
}

void GridContainer::offerExtraMoves() {
    game().setGameStatus(STATUS_ADD_STEP_OFFER);
    ui().activeTouch();
    ui().inGameShowAddStepPanel(guarded([this] {
        if (!hasMovesLeft()) return leaveMission();
        if (gameStatus() == STATUS_ADD_STEP_OFFER) game().setGameStatus(STATUS_IDLE);
        checkMovesOnce();
    }));
}

void GridContainer::celebrate() {
    if (game().getIsMissionComplete()) return;
    game().performIsMissionCompleteEvent(true);
    ui().forbidTouch();
    // Moves that arrive while the banner is up do not decide between the bonus run and the end.
    MissionComplete::show(true, game().getEffectTop(), guarded([this, movesLeft = hasMovesLeft()] {
                              if (!movesLeft) return game().setGameStatus(STATUS_WON);
                              game().setGameStatus(STATUS_GRAND_FINALE);
                              grandFinal();
                          }));
}

// The bonus run.

void GridContainer::grandFinal() {
    playSound("Final_word");
    effects().rainbow(true);
    effects().starGrandFinale(guarded([this] {
        if (BackBoxBorder* frame = game().getBackBoxBorder()) frame->runFadeAction(backdropFadeTime, false);
        if (rt::Node* backdrop = game().getBackGround()) backdrop->run(rt::act::fadeIn(backdropFadeTime));
        continueFinale();
    }));
}

/// Once a pass is over, which a column with nothing to clear must not prevent: the next one, or the end.
void GridContainer::continueFinale() {
    if (finaleColumnCount > 0 || finaleStarCount > 0) return;
    if (hasMovesLeft()) return grandFinlSkill();
    wait = false;
    game().setGameStatus(STATUS_GRAND_FINALE_DONE);
}

/// One pass: a move flies to the top of each column, from the left, for as long as there are moves.
void GridContainer::grandFinlSkill() {
    const int columns = std::min(mission().getLimitStepNum(), MissionManager::MAX_COL);
    const float flightTime = Config::shared()->getEffect().grandFinaleflyTime;
    finaleColumnCount = columns;
    for (int col = 0; col < columns; ++col) {
        const Coordina top{col, 0};
        const rt::Vec2 target = scenePoint(top) + rt::Vec2(0, geometry.cellSize().height / 2);
        const float delay = col * tuning().GRAND_FINAL_FLY_GAP_TIME;
        effects().grandFinale(ui().getStepPosition(), target, delay, {});
        later(delay + flightTime, [this, top, target] {
            missionData().subLimitStep();
            grandFinalMatchOneVertical(top);
            effects().playMatchEffect(target);
            --finaleColumnCount;
            continueFinale();
        });
    }
}

void GridContainer::grandFinalMatchOneVertical(Coordina top) {
    const float untilGone = clearTime() + tuning().GRAND_FINAL_CLEAR_DELAY_OFFSET;
    const CoordinaList cells = joined(mission().getGrandFinalDestroyVList(top));
    float delay = 0;
    for (int i = 0; i < std::ssize(cells); ++i) {
        const Coordina cell = cells[i];
        const rt::Ref<ItemGrid> item = getItemGrid(cell);
        if (!item || mission().isBoss(cell)) continue;

        delay = i * tuning().ONE_BY_ONE_CLEAR_DURATION;
        mission().setStatusMatrix(cell, GridStatus::Clearing);
        later(delay, [item] { item->play4ClearMotion(); });
        onClearCompleteHandler(cell, delay + untilGone);
        later(delay + untilGone, [] { missionData().addScore(bonusPoints); });
        ++finaleStarCount;
        effects().playGrandFinalStar(scenePoint(cell), ui().getStarPosition(), delay + clearTime(),
                                     guarded([this] { onFinaleStarLanded(); }));
    }
    checkLater(delay + untilGone);
}

void GridContainer::onFinaleStarLanded() {
    if (--finaleStarCount % starsPerChime == 0) playSound("Final_starToScore");
    award(bonusPoints, ui().getStepPosition(), true);
    continueFinale();
}
