/*
 * Maps the board's motion calls to looks. Selecting, resting and clearing play a movement of the
 * armature, while dropping and prompting run an action from ActionFactory. When the select
 * movement ends, onPlayMotionHandler goes back to the idle one; it starts nothing after the
 * others.
 */
#include "game/grid/AnimalGrid.h"

#include "Config.h"
#include "engine/util/ActionFactory.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"

namespace {
constexpr const char* idleMovement = "1";
constexpr const char* selectMovement = "2";
constexpr const char* clearMovement = "5";
constexpr float clearedLookTime = 30;
} // namespace

AnimalGrid::AnimalGrid(GridType type, rt::Armature* armature) : ItemGrid(type, armature) {
    watchMotions(armature);
    if (armature) armature->animation().setSpeedScale(Config::shared()->getGridCofig().GRID_ANIMATION_SPEED);
}

bool AnimalGrid::isAnimal() const {
    return GridCode::isAnimal(getGridType());
}

void AnimalGrid::downTo(int col, int row) {
    // Read before the base call, which may change the status. An animal at rest gets the squash
    // that begins a fall, one already on its way the squash that ends it.
    const bool startsFalling = getDropStatus() == DropStatus::Resting;
    ItemGrid::downTo(col, row);
    if (!isAnimal()) return;
    if (startsFalling)
        playSquash(ActionFactory::getFullDropBeginAction);
    else
        playDropAction();
}

void AnimalGrid::play1SmartMotion() {
    playOnce(idleMovement);
}

void AnimalGrid::play2RestMotion() {
    playOnce(idleMovement);
}

void AnimalGrid::play3SelectMotion() {
    playOnce(selectMovement);
}

void AnimalGrid::play4ClearMotion() {
    if (!isAnimal()) return;
    playOnce(clearMovement);
    playVanish();
}

// Unlike play4ClearMotion this does not call playVanish: the animal stays, and plays its idle
// movement again after 30 seconds.
void AnimalGrid::play4ClearMotionAndResume() {
    if (!isAnimal()) return;
    playOnce(clearMovement);
    resumeIdleAfter(clearedLookTime);
}

void AnimalGrid::play5DropMotion() {
    playDropAction();
}

void AnimalGrid::play6PromptMotion() {
    playSquash(isAnimal() ? ActionFactory::getPromptJumpAction : ActionFactory::getPromptScaleAction);
}

void AnimalGrid::playDropAction() {
    playSquash(ActionFactory::getFullDropEndAction);
}

void AnimalGrid::onPlayMotionHandler(const std::string& completedMovement) {
    if (completedMovement == selectMovement) play1SmartMotion();
}

void AnimalGrid::resumeIdleAfter(float seconds) {
    run(rt::act::callAfter(seconds, [this] { play1SmartMotion(); }));
}
