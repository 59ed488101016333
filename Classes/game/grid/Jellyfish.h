#pragma once

#include "game/grid/ItemGrid.h"

/// A movable blocker that shows the colour which it has taken from a match.
class Jellyfish final : public ItemGrid {
public:
    Jellyfish(GridType type, rt::Armature* armature);

    void play2RestMotion() override;
    void play3SelectMotion() override;
    void play4ClearMotion() override;
    void play5DropMotion() override;
    void playDropOn();

private:
    int colour; ///< 0 is none.
};
