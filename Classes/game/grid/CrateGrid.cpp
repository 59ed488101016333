#include "game/grid/CrateGrid.h"

bool CrateGrid::onDestroy() {
    if (hitPoints <= 0) return false;
    if (--hitPoints == 0) return true;
    // The tens of the item's own code count its hit points down.
    setGridType(getGridType() + 10);
    reopenCell();
    changeShape();
    return false;
}

void CrateGrid::changeShape() {
    if (hitPoints > 0 && hitPoints < fullHitPoints) playOnce(std::to_string(hitPoints));
}
