/*
 * Counts down the ice over an animal and holds back its idle and select motions while a layer is
 * left; a hit also rewrites the cell code, so that item and mission agree.
 */
#include "game/grid/IceAnimalGrid.h"

#include "runtime/armature/Armature.h"

IceAnimalGrid::IceAnimalGrid(GridType type, rt::Armature* animal, rt::Armature* cover)
    : AnimalGrid(type, animal), ice(cover), iceLevel(GridCode::iceLayers(type)) {
    addChild(ice, animal->zOrder());
    changeShape();
}

void IceAnimalGrid::play1SmartMotion() {
    if (iceLevel <= 0) AnimalGrid::play1SmartMotion();
}

void IceAnimalGrid::play3SelectMotion() {
    if (iceLevel <= 0) AnimalGrid::play3SelectMotion();
}

bool IceAnimalGrid::onDestroy() {
    if (iceLevel <= 0) return false;
    const bool freed = --iceLevel == 0;
    // With two layers, the first hit lowers the code by one; the second switches to the plain
    // animal of that colour.
    wearDownTo(freed ? GridCode::animalOfColour(GridCode::colour(getGridType())) : getGridType() - 1);
    freed ? unlockAndPlayAction() : changeShape();
    return freed;
}

// The level is already 0 here, which lets the select motion through.
void IceAnimalGrid::unlockAndPlayAction() {
    if (ice) std::exchange(ice, nullptr)->remove();
    play3SelectMotion();
}

void IceAnimalGrid::changeShape() {
    playOnce(ice, std::to_string(iceLevel));
}
