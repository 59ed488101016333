/*
 * Puts an animal between two lock armatures and holds back its own motions until lockLevel reaches
 * 0. Both locks play the same movements, named after the level, such as "2" for the state and
 * "2_unlock" for the opening. A clear motion only shows a lock opening; onDestroy is what lowers
 * the level and the item's code. The last opening can be started by either, and its end, reported
 * by the lower lock, removes both armatures.
 */
#include "game/grid/CageAnimalGrid.h"

#include "engine/util/ActionFactory.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"

namespace {
constexpr const char* lastUnlock = "1_unlock";
// Used when the animal is caged and again as the scale of its drop squash while a lock is left.
constexpr float cagedScale = 0.8f;
constexpr float regrowTime = 0.2f;
constexpr float unlockTime = 0.5f;
constexpr int behindAnimal = 0;
constexpr int beforeAnimal = 2;
} // namespace

CageAnimalGrid::CageAnimalGrid(GridType type, rt::Armature* animal, rt::Armature* top, rt::Armature* bottom)
    : AnimalGrid(type, animal), lockTop(top), lockBottom(bottom), lockLevel(GridCode::locks(type)) {
    addChild(lockTop, beforeAnimal);
    addChild(lockBottom, behindAnimal);
    // The two locks always play together, so watching one of them is enough to learn when the
    // opening is over.
    watchMotions(lockBottom);
    animal->setScale(cagedScale);
    changeShape();
}

void CageAnimalGrid::play1SmartMotion() {
    if (lockLevel <= 0) AnimalGrid::play1SmartMotion();
}

void CageAnimalGrid::play3SelectMotion() {
    if (lockLevel <= 0) AnimalGrid::play3SelectMotion();
}

// The level is not changed here. At level 3 this plays "3_unlock", and at 0 it does nothing.
void CageAnimalGrid::play4ClearMotion() {
    if (lockLevel == 1) openLastLock();
    if (lockLevel > 1) playOnLocks(std::to_string(lockLevel) + "_unlock");
}

void CageAnimalGrid::play4ClearMotionAndResume() {
    play4ClearMotion();
    resumeIdleAfter(unlockTime);
}

void CageAnimalGrid::playDropAction() {
    playSquash(ActionFactory::getFullDropEndAction, lockLevel > 0 ? cagedScale : 1);
}

// Gives true only for the hit that opens the last lock. From level 2 the first hit shows "1" and
// gives false, the second frees the animal and gives true, and further hits give false.
bool CageAnimalGrid::onDestroy() {
    if (lockLevel <= 0) return false;
    --lockLevel;
    wearDownTo(getGridType() - 1);
    lockLevel == 0 ? unlockAndPlayAction() : changeShape();
    return lockLevel == 0;
}

void CageAnimalGrid::unlockAndPlayAction() {
    // A hit may come without the clear motion that opens the last lock; the animal is free all the same.
    if (lockBottom && lockBottom->animation().movementName() != lastUnlock) openLastLock();
    // This gets past the lock check in play3SelectMotion only because onDestroy has already
    // lowered the level to 0.
    play3SelectMotion();
}

void CageAnimalGrid::changeShape() {
    playOnLocks(std::to_string(lockLevel));
}

void CageAnimalGrid::onPlayMotionHandler(const std::string& completedMovement) {
    if (completedMovement == lastUnlock)
        removeLocks();
    else
        AnimalGrid::onPlayMotionHandler(completedMovement);
}

void CageAnimalGrid::openLastLock() {
    playOnLocks(lastUnlock);
    runOnItem(rt::act::scaleTo(regrowTime, 1));
}

void CageAnimalGrid::playOnLocks(const std::string& movement) {
    playOnce(lockTop, movement);
    playOnce(lockBottom, movement);
}

void CageAnimalGrid::removeLocks() {
    // Both fields are null before either armature is removed, so unlockAndPlayAction sees
    // afterwards that there is no lock left to open.
    for (rt::Armature* lock : {std::exchange(lockTop, nullptr), std::exchange(lockBottom, nullptr)})
        if (lock) lock->remove();
}
