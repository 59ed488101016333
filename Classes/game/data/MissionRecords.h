#pragma once

#include "engine/util/SafeValueT.h"
#include "game/data/GridType.h"

#include <vector>

/// One goal of a mission.
struct CollectItem {
    GridType type = GridCode::empty;
    SafeValueT<int> targetCount{0};
    SafeValueT<int> collectedCount{0};

    bool isMet() const { return collectedCount >= targetCount; }
};

/// One entry of a table from which codes are drawn.
struct RandomItem {
    GridType type = GridCode::empty;
    SafeValueT<int> weight{0};
    SafeValueT<int> second{0}; ///< Comes with the level file; no rule reads it.
};

struct Boss {
    int id = -1;
    SafeValueT<int> hp{0};
    SafeValueT<int> maxHp{0};
    SafeValueT<int> addStep{0}; ///< Moves between two attacks; 0 is never.
    SafeValueT<int> addNum{0};  ///< Cells that one attack changes.
    SafeValueT<int> addType{0}; ///< Added to an attacked cell's code; with 0 the new code is drawn instead.
    std::vector<RandomItem> addData;
    SafeValueT<int> addDataRandomSum{0};
};
