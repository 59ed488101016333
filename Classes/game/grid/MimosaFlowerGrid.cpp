/*
 * Counts down a flower's stages: the code rises by 10 at each stage but the last, and the movement
 * plays when one stage is left.
 */
#include "game/grid/MimosaFlowerGrid.h"

MimosaFlowerGrid::MimosaFlowerGrid(GridType type, rt::Armature* armature)
    : ItemGrid(type, armature), flowerLevel(GridCode::tens(type) + 1) {}

void MimosaFlowerGrid::playMimosaFlowerMotion() {
    if (flowerLevel == 1) playOnce("1");
}

bool MimosaFlowerGrid::unlock() {
    if (flowerLevel <= 0) return false;
    if (--flowerLevel == 0) return true;
    setGridType(getGridType() + 10);
    playMimosaFlowerMotion();
    return false;
}
