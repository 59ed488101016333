/*
 * Reads the game's singletons afresh on each call, so an answer holds only until the game runs on.
 * The three predicates test for a board themselves; pixelOf() does not.
 */
#include "desktop/bot/Table.h"

#include "game/grid/GridContainer.h"
#include "game/main/GameManager.h"
#include "game/main/UIManager.h"
#include "runtime/scene/Director.h"

namespace desktop::table {

GridContainer* board() {
    return GameManager::shared()->getGridContainerNode();
}

const Mission& mission() {
    return *MissionManager::sharedManager()->getMission();
}

rt::Vec2 pixelOf(Coordina cell) {
    return rt::Director::shared().worldToPixel(board()->cellWorldPosition(cell));
}

bool isPlayersTurn() {
    return board() && board()->isWaitingForPlayer() && !UIManager::shared()->isTouchForbidden();
}

bool isPlayOver() {
    // The first test must stay first, as the second dereferences the board.
    return !board() || board()->getForceQuit() ||
           GameManager::shared()->getGameStatus() == GameManager::STATUS_ADD_STEP_OFFER;
}

bool isWinDeclared() {
    return board() && GameManager::shared()->getIsMissionComplete();
}

} // namespace desktop::table
