#include "game/grid/CrateGrid.h"

bool CrateGrid::onDestroy() {
    if (hitPoints <= 0) return false;
    if (--hitPoints == 0) return true;
    setGridType(getGridType() + 10);
    reopenCell();
    changeShape();
    return false;
}

void CrateGrid::changeShape() {
    if (hitPoints > 0 && hitPoints < fullHitPoints) playOnce(std::to_string(hitPoints));
}
