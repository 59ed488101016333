/*
 * Plays the movements of a plant and counts its hits. Motions chain through `onPlayMotionHandler`:
 * shrinking leads to stirring, and stirring or squashing to rest.
 */
#include "game/grid/MimosaGrid.h"

#include "engine/util/ActionFactory.h"

namespace {
constexpr const char* shrinkMovement = "3";
}

MimosaGrid::MimosaGrid(GridType type, rt::Armature* armature)
    : ItemGrid(type, armature), mimosaLevel(GridCode::units(type) + 1) {
    // Watching starts before the first motion, so that its completion leads to rest.
    watchMotions(armature);
    play1SmartMotion();
}

// A stirring `toughMimosa` plays "1-2"; any other code at rest plays "2-1".
void MimosaGrid::play(Motion motion) {
    playOnce((getGridType() == GridCode::toughMimosa ? "1-" : "2-") +
             std::to_string(static_cast<int>(motion)));
}

void MimosaGrid::play1SmartMotion() {
    play(Motion::Stir);
}

void MimosaGrid::play2RestMotion() {
    play(Motion::Rest);
}

void MimosaGrid::play3SelectMotion() {
    play(Motion::Stir);
}

void MimosaGrid::play4ClearMotion() {
    if (getGridType() == GridCode::mimosa) playVanish();
}

void MimosaGrid::play5DropMotion() {
    playSquash(ActionFactory::getFullDropEndAction);
}

void MimosaGrid::playDropAction() {
    play(Motion::Squash);
}

bool MimosaGrid::onDestroy() {
    if (mimosaLevel <= 0) return false;
    if (--mimosaLevel == 0) return true;
    wearDownTo(getGridType() + 1);
    changeShape();
    return false;
}

void MimosaGrid::changeShape() {
    playOnce(shrinkMovement);
}

void MimosaGrid::onPlayMotionHandler(const std::string& completedMovement) {
    if (completedMovement == shrinkMovement)
        play1SmartMotion();
    else if (!completedMovement.ends_with("-1"))
        play2RestMotion();
}
