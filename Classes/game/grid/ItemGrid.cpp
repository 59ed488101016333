/*
 * Holds what the board items share: their place on a cell, the fall that is advanced tick by tick,
 * the moves that run as actions, and helpers that play the picture. The logical cell and the
 * visible position are separate: `downTo` changes the cell at once, and `onWorldTimerRunHander`
 * brings the node there over the following ticks. Rows count downward while y grows upward, so
 * conversions between them flip the sign. Landing only raises `arrive`; a new fall is refused
 * until the caller has set the status back to `Resting`.
 */
#include "game/grid/ItemGrid.h"

#include "Config.h"
#include "game/data/Mission.h"
#include "game/main/MissionManager.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Log.h"

#include <algorithm>

namespace act = rt::act;

namespace {

constexpr int pictureZ = 1;
constexpr float slideShare = 0.7f; ///< Of the diagonal speed, along each axis.
constexpr float openingDropEaseRate = 0.33f;

const Config::GridCofig& tuning() {
    return Config::shared()->getGridCofig();
}

} // namespace

ItemGrid::ItemGrid(GridType type, rt::Armature* armature) : gridType(type) {
    setItem(armature, pictureZ);
}

ItemGrid::~ItemGrid() {
    if (item) item->animation().stop();
}

void ItemGrid::setItem(rt::Armature* armature, int z) {
    if (item) item->remove();
    item = armature;
    if (item) addChild(item, z);
}

// The tag follows the cell: column 3, row 2 gives 2 * 8 + 3 + 100 = 119.
void ItemGrid::setCoordina(Coordina cell, bool place) {
    coordina = cell;
    setTag(tagFor(cell.col, cell.row));
    if (place && parent()) setPosition(getCoordinaPosition());
}

rt::Vec2 ItemGrid::getCoordinaPosition(int col, int row) const {
    if (!parent()) return {0, 0};
    // With cells of 80 by 80, offsets of 40 and a parent 720 high, column 2, row 1 lies at (200,
    // 120) from the top left, which becomes (200, 600) in the parent's space.
    const rt::Vec2 fromTopLeft =
        rt::Vec2(col, row) * size().extent() + rt::Vec2{tuning().itemGridOffsetX, tuning().itemGridOffsetY};
    return {fromTopLeft.x, parent()->size().height - fromTopLeft.y};
}

bool ItemGrid::isEqual(const ItemGrid* other) const {
    return other && other->coordina == coordina;
}

rt::Rect ItemGrid::getPlayBoundingBox() const {
    if (!parent()) return {};
    const rt::Rect box = bounds();
    const rt::Vec2 zoom = parent()->scale();
    return {position() + (box.origin() - parent()->size().centre()) * zoom,
            {box.width * zoom.x, box.height * zoom.y}};
}

// The column decides the kind of fall: the same column means a straight, accelerating drop,
// another one a diagonal slide at constant speed.
void ItemGrid::downTo(int col, int row) {
    if (dropStatus != DropStatus::Resting) return;
    if (col == coordina.col) {
        dropStatus = DropStatus::Falling;
        dropSpeedX = 0;
        dropSpeedY = static_cast<float>(tuning().DROP_SPEED);
    } else {
        dropStatus = DropStatus::Sliding;
        // A tilt speed of 100 gives 70 down and 70 across, about 99 along the diagonal.
        dropSpeedY = slideShare * static_cast<float>(tuning().DROP_TILT_SPEED);
        dropSpeedX = col > coordina.col ? dropSpeedY : -dropSpeedY;
    }
    coordina = {col, row};
    // Has to come after the change of `coordina`, from which the target is computed.
    dropTarget = getCoordinaPosition();
}

void ItemGrid::onWorldTimerRunHander(float dt) {
    if (dropStatus == DropStatus::Resting) return;
    float x = position().x + dropSpeedX * dt;
    // No sideways speed marks a straight fall. It gains speed up to `DROP_MAX_SPEED`, and x is
    // pinned to the target column.
    if (dropSpeedX == 0) {
        const Config::GridCofig& grid = tuning();
        dropSpeedY =
            std::min<float>(dropSpeedY + static_cast<float>(grid.DROP_G_SPEED) * dt, grid.DROP_MAX_SPEED);
        x = dropTarget.x;
    }
    const float y = position().y - dropSpeedY * dt;
    // Height alone decides the landing, and the snap to the target removes any overshoot. At y 104
    // with a step of 10 and a target of 100, the item would reach 94 and is put at 100. Later
    // ticks land it there again until the status is reset.
    const bool landed = y <= dropTarget.y;
    setPosition(landed ? dropTarget : rt::Vec2{x, y});
    if (landed) arrive = true;
}

// The time is proportional to the distance: a drop over the full board height takes
// `GRID_START_DROP_DURATION`, one over half of it half as long.
float ItemGrid::dropTo(rt::Vec2 point, std::function<void()> callback) {
    const auto boardHeight = static_cast<float>(tuning().TiledHeight * MissionManager::MAX_ROW);
    const float duration = (position().y - point.y) / boardHeight * tuning().GRID_START_DROP_DURATION;
    run(act::sequence({act::ease(rt::ease::out(openingDropEaseRate), act::moveTo(duration, point)),
                       act::call(std::move(callback))}));
    return duration;
}

void ItemGrid::move(DIRECTION towards, std::function<void()> callback) {
    RT_ASSERT(item, "Current animal is null!");
    direction = towards;
    const Coordina step = Towards::direction(towards);
    // Here the callback runs before `move` returns, not after `SWAP_TIME`, so callers must be
    // ready for both.
    if (step == Coordina{0, 0}) {
        if (callback) callback();
        return;
    }
    const rt::Vec2 offset(step.col * static_cast<int>(size().width),
                          -step.row * static_cast<int>(size().height));
    run(act::sequence({act::moveBy(tuning().SWAP_TIME, offset), act::call(std::move(callback))}));
}

// Assigning the handler replaces an earlier one on the same armature.
void ItemGrid::watchMotions(rt::Armature* armature) {
    if (!armature) return;
    armature->animation().onMovementEvent =
        rt::whileAlive(this, [this](rt::Armature&, rt::MovementEvent event, const std::string& movement) {
            if (event == rt::MovementEvent::Complete) onPlayMotionHandler(movement);
        });
}

void ItemGrid::playOnce(rt::Armature* armature, const std::string& movement) {
    if (armature) armature->animation().play(movement, {.loop = rt::Playback::once});
}

void ItemGrid::playLooped(const std::string& movement) {
    if (item) item->animation().play(movement, {.loop = rt::Playback::looped});
}

// The running action is stopped first, so that two of them never scale the picture at the same
// time.
void ItemGrid::runOnItem(rt::Action* action) {
    if (!item) return;
    item->stopActions();
    item->run(action);
}

void ItemGrid::playVanish() {
    const Config::GridCofig& grid = tuning();
    runOnItem(act::sequence({act::scaleTo(grid.GRID_CLEAR_TO_BIG_TIME, grid.GRID_CLEAR_TO_BIG_SCALE),
                             act::scaleTo(grid.GRID_CLEAR_TO_SMALL_TIME, grid.GRID_CLEAR_TO_SMALL_SCALE)}));
}

void ItemGrid::playSquash(Squash squash, float restScale) {
    if (!item) return;
    item->setPosition({0, 0});
    runOnItem(squash(item, restScale, restScale));
}

void ItemGrid::reopenCell() const {
    if (Mission* mission = MissionManager::sharedManager()->getMission())
        mission->setStatusMatrix(coordina, GridStatus::Idle);
}

// The code is kept twice, in the item and in the mission's matrix, and both change here.
// `coordina` must already be the item's current cell, since it picks the matrix entry.
void ItemGrid::wearDownTo(GridType type) {
    gridType = type;
    if (Mission* mission = MissionManager::sharedManager()->getMission())
        mission->setMissionMatrix(coordina, type);
    reopenCell();
}
