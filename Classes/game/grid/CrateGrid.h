#pragma once

#include "game/grid/ItemGrid.h"

/// A fixed crate that breaks at the fifth hit. Its cell keeps the crate's first code until then.
class CrateGrid final : public ItemGrid {
public:
    using ItemGrid::ItemGrid;

    bool onDestroy() override;
    void changeShape() override;

private:
    static constexpr int fullHitPoints = 5;

    int hitPoints = fullHitPoints;
};
