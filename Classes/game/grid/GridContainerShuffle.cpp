// The hint for an idle player, and the new deal for a board without a move.

#include "game/grid/GridContainer.h"

#include "game/grid/BoardServices.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"

using namespace board;
namespace act = rt::act;

namespace {

constexpr int mostDeals = 500;
constexpr float noticeSoundDelay = 1.3f;
constexpr float liftTime = 1;
constexpr float pauseAfterReturn = 0.7f;

} // namespace

void GridContainer::checkEliminate(float dt) {
    if (forceQuit) return;
    const bool mayMove = gameStatus() < STATUS_SHUFFLE && !game().getIsMissionComplete() && hasMovesLeft();
    promptTime = mayMove ? promptTime + dt : 0;
    if (!mayMove || promptTime < tuning().PROMPT_GAP) return;

    promptTime = 0;
    for (const Coordina cell : checkNoMatch())
        if (ItemGrid* item = getItemGrid(cell)) item->play6PromptMotion();
}

/// The cells of a move that the player could make now. Starts the shuffle when there is none.
CoordinaList GridContainer::checkNoMatch() {
    const auto status = gameStatus();
    if (!isSettled() || !hasMovesLeft() || status == STATUS_SHUFFLE || status >= STATUS_LEVEL_END) return {};

    CoordinaList move = mission().checkEliminate();
    if (move.empty()) move = mission().checkHasPowerUp();
    if (move.empty()) onNoMatch();
    return move;
}

void GridContainer::onNoMatch() {
    game().setGameStatus(STATUS_SHUFFLE);
    dropFingers();
    playSound("noMatch", noticeSoundDelay);

    // The notice gives the cue; one that has none gives it by ending.
    const Callback start = guarded([this, started = std::make_shared<bool>()] {
        if (std::exchange(*started, true)) return;
        onNoMatchMoveUp([this] {
            onNoMatchAction() ? onNoMatchMoveBack() : game().setGameStatus(STATUS_SHUFFLE_FAILED);
        });
    });
    if (rt::Armature* notice = effects().noMatch(start))
        notice->animation().onFrameEvent = [start](rt::Bone&, const std::string& event, int, int) {
            if (event == "action") start();
        };
}

void GridContainer::onNoMatchMoveUp(Callback then) {
    float longest = 0;
    eachGrid([&](ItemGrid& item) {
        if (GridCode::isAnimal(codeAt(item.getCoordina()))) longest = std::max(longest, gather(item));
    });
    afterActions(longest, std::move(then));
}

/// Draws an animal into the centre, ring by ring and every other cell first. Returns when it will be there.
float GridContainer::gather(ItemGrid& item) {
    const Coordina offset = item.getCoordina() - centreCoordina;
    const auto ring = static_cast<float>(std::max(std::abs(offset.col), std::abs(offset.row)));
    if (ring == 0) return 0;

    const float ringTime = tuning().nomatchUpTimePerGrid;
    const bool goesEarly = (offset.col + offset.row) % 2 == 0;
    const float delay = (goesEarly ? ring - 0.5f : ring) * ringTime;
    const float moveTime = ring * ringTime / 2;

    if (const float lifted = tuning().nomatchUpScale; lifted > 0) {
        item.run(act::sequence({act::delay((ring - 1) * ringTime), act::scaleTo(liftTime, lifted)}));
        item.run(act::sequence({act::delay(delay), act::scaleTo(moveTime, 1)}));
    }
    item.run(act::sequence({act::delay(delay), act::moveTo(moveTime, cellPosition(centreCoordina))}));
    return delay + moveTime;
}

/// Deals the plain animals over their cells until there is a move and no line. False when no deal did that.
bool GridContainer::onNoMatchAction() {
    const std::vector<Target> animals = targetsWhere(GridCode::isPlainAnimal);
    for (int deal = 0; deal < mostDeals; ++deal) {
        std::vector<Target> pool = animals;
        for (const Target& seat : animals) {
            const rt::Ref<ItemGrid> item = takeRandom(pool).item;
            item->setCoordina(seat.cell);
            setItemlGrid(item, seat.cell);
            mission().setMissionMatrix(seat.cell, item->getGridType());
        }
        if (!mission().checkMissionClear() && !mission().checkEliminate().empty()) return true;
    }
    mission().resetReferMatrix();
    return false;
}

void GridContainer::onNoMatchMoveBack() {
    const float time = tuning().nomatchBackTimeMove;
    eachGrid([&](ItemGrid& item) {
        // The lift outlasts the gathering of the inner rings.
        item.stopActions();
        item.run(act::together({act::moveTo(time, cellPosition(item.getCoordina())), act::scaleTo(time, 1)}));
    });
    afterActions(time + pauseAfterReturn, [this] {
        if (gameStatus() < STATUS_ADD_STEP_OFFER) game().setGameStatus(STATUS_IDLE);
        promptTime = 0;
        onGameCheck();
    });
}
