/*
 * Shows a rock whose look depends on both its remaining level and the motion asked for. The motion
 * overrides, apart from the clear motion, go through play, which joins the two into one movement
 * name. onDestroy lowers the level and then calls changeShape, so the new stage shows at once.
 */
#include "game/grid/CrystalRockAnimalGrid.h"

#include "runtime/core/Log.h"

CrystalRockAnimalGrid::CrystalRockAnimalGrid(GridType type, rt::Armature* armature)
    : AnimalGrid(type, armature), rockLevel(GridCode::units(type)) {
    changeShape();
}

void CrystalRockAnimalGrid::play(Motion motion) {
    constexpr int stageCount = 3; // The armature counts its stages from the whole rock.
    // Level 2 at rest gives "1-1", and level 0 when selected gives "3-2". A broken rock, at -1,
    // plays nothing more.
    if (rockLevel >= 0) playOnce(rt::format("%d-%d", stageCount - rockLevel, static_cast<int>(motion)));
}

void CrystalRockAnimalGrid::play1SmartMotion() {
    play(Motion::Idle);
}

void CrystalRockAnimalGrid::play2RestMotion() {
    play(Motion::Idle);
}

void CrystalRockAnimalGrid::play3SelectMotion() {
    play(Motion::Select);
}

void CrystalRockAnimalGrid::play4ClearMotion() {
    // Levels above 0 survive the coming hit, so only a rock at its last stage vanishes.
    if (rockLevel == 0) playVanish();
}

void CrystalRockAnimalGrid::play5DropMotion() {
    play(Motion::Land);
}

void CrystalRockAnimalGrid::playDropAction() {
    play(Motion::Squash);
}

bool CrystalRockAnimalGrid::onDestroy() {
    if (rockLevel < 0) return false;
    // Level 0 still stands for a whole hit: from 1 the first hit gives false and the second,
    // reaching -1, gives true.
    if (--rockLevel < 0) return true;
    wearDownTo(getGridType() + 1);
    changeShape();
    return false;
}

void CrystalRockAnimalGrid::changeShape() {
    play(Motion::Idle);
}
