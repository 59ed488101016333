#pragma once

#include "game/grid/ItemGrid.h"

/// A flower that opens in stages. No cell code stands for it, so the factory builds none.
class MimosaFlowerGrid final : public ItemGrid {
public:
    MimosaFlowerGrid(GridType type, rt::Armature* armature);

    void playMimosaFlowerMotion();
    /// Opens one stage, and tells whether it was the last.
    bool unlock();

private:
    int flowerLevel;
};
