/*
 * Starts at rest and plays the growing movement both for spreading and for a changed shape; hits
 * fall to the base class, which reports the item gone.
 */
#include "game/grid/LeafGrid.h"

namespace {
constexpr const char* growMovement = "1";
constexpr const char* restMovement = "2";
} // namespace

LeafGrid::LeafGrid(GridType type, rt::Armature* armature) : ItemGrid(type, armature) {
    play2RestMotion();
}

void LeafGrid::play2RestMotion() {
    playOnce(restMovement);
}

void LeafGrid::play7InfectMotion() {
    playOnce(growMovement);
}

void LeafGrid::changeShape() {
    playOnce(growMovement);
}
