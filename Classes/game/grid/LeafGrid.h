#pragma once

#include "game/grid/ItemGrid.h"

/// A fixed blocker that one hit removes. The green kind spreads.
class LeafGrid final : public ItemGrid {
public:
    LeafGrid(GridType type, rt::Armature* armature);

    void play2RestMotion() override;
    /// Grows.
    void play7InfectMotion();
    void changeShape() override;
};
