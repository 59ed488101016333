#pragma once

#include "game/data/GridType.h"

enum class BrickKind {
    None = -1,
    Animal = 0,
    Caged = 1,
    Iced = 2,
    PowerUp = 3,
    Leaf = 4,
    Mimosa = 5,
    Crate = 6,
    Crystal = 7,
    Stone = 8,
    Boss = 9,
    Jellyfish = 10
};

/// What one kind of cell may do.
struct BrickStatus {
    BrickKind kind = BrickKind::None;
    bool moveEnable = false;           ///< It can be swapped, and it falls.
    bool dropOutEnable = false;        ///< It leaves through the bottom of the board.
    bool mathchEnable = false;         ///< It forms lines with its colour.
    bool neighborMathchEnable = false; ///< A match next to it hits it.
    bool destroyEnable = false;        ///< Rockets and bombs hit it.
};

/// The table of capabilities by cell code. A code that names no kind can do nothing. It is a constant, so
/// every question can be asked of the class as well as of the instance.
class StatusLogic final {
public:
    static const StatusLogic* getInstance();
    /// There is nothing to free; the instance stays usable.
    static void release() {}

    static BrickStatus getStatusByMapValue(GridType code);
    /// The two halves of the mapping: animals, and blockers.
    static BrickStatus getComBricksStatus(GridType code);
    static BrickStatus getOtherBricksStatus(GridType code);

    static bool getMoveEnable(GridType code) { return getStatusByMapValue(code).moveEnable; }
    static bool getDropOutEnable(GridType code) { return getStatusByMapValue(code).dropOutEnable; }
    static bool getMathchEnable(GridType code) { return getStatusByMapValue(code).mathchEnable; }
    static bool getNeighborMathchEnable(GridType code) {
        return getStatusByMapValue(code).neighborMathchEnable;
    }
    static bool getDestroyEnable(GridType code) { return getStatusByMapValue(code).destroyEnable; }

    static bool isLockBrick(GridType code) { return getStatusByMapValue(code).kind == BrickKind::Caged; }
    static bool isFrozenBrick(GridType code) { return getStatusByMapValue(code).kind == BrickKind::Iced; }
    static bool isMimosaBrick(GridType code) { return getStatusByMapValue(code).kind == BrickKind::Mimosa; }
    static bool isCrystalsBrick(GridType code) {
        return getStatusByMapValue(code).kind == BrickKind::Crystal;
    }
};
