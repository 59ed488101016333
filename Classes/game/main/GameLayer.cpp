#include "game/main/GameLayer.h"

#include "game/grid/GridContainer.h"
#include "runtime/core/Notifications.h"

namespace {

void deliver(GridContainer& board, rt::TouchPhase phase, const rt::Touch& touch) {
    const rt::Vec2 point = board.worldToLocal(touch.location);
    const bool onBoard = board.localBounds().contains(point);
    switch (phase) {
    case rt::TouchPhase::Began:
        if (onBoard) board.onTouchesBegan(touch.id, point);
        break;
    case rt::TouchPhase::Moved:
        if (onBoard) board.onTouchesMoved(touch.id, point);
        break;
    case rt::TouchPhase::Ended:
        onBoard ? board.onTouchesEnded(touch.id, point) : board.onTouchLost(touch.id);
        break;
    case rt::TouchPhase::Cancelled: board.onTouchLost(touch.id); break;
    }
}

} // namespace

bool GameLayer::init() {
    setTouchEnabled(true);
    return true;
}

GridContainer* GameLayer::getBoard() const {
    return dynamic_cast<GridContainer*>(childWithTag(Board));
}

void GameLayer::onEnter() {
    rt::notifications::post("enter_mainUI");
    Layer::onEnter();
}

void GameLayer::onTouches(rt::TouchPhase phase, std::span<const rt::Touch> touches) {
    for (const rt::Touch& touch : touches)
        if (GridContainer* board = getBoard()) deliver(*board, phase, touch);
}
