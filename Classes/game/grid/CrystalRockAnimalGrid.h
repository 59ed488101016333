#pragma once

#include "game/grid/AnimalGrid.h"

/// A movable rock that takes one to three hits.
class CrystalRockAnimalGrid final : public AnimalGrid {
public:
    CrystalRockAnimalGrid(GridType type, rt::Armature* armature);

    void play1SmartMotion() override;
    void play2RestMotion() override;
    void play3SelectMotion() override;
    void play4ClearMotion() override;
    void play5DropMotion() override;
    void playDropAction() override;

    bool onDestroy() override;
    void changeShape() override;

private:
    enum class Motion { Idle = 1, Select = 2, Squash = 3, Land = 4 };
    void play(Motion motion);

    int rockLevel; ///< The hits that it will still survive.
};
