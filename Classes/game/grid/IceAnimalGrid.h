#pragma once

#include "game/grid/AnimalGrid.h"

/// An animal under one or two layers of ice. Each hit melts one, and the freed animal stays this item.
class IceAnimalGrid final : public AnimalGrid {
public:
    IceAnimalGrid(GridType type, rt::Armature* animal, rt::Armature* cover);

    void play1SmartMotion() override;
    void play2RestMotion() override {}
    void play3SelectMotion() override;
    void play4ClearMotion() override {}

    bool onDestroy() override;
    void unlockAndPlayAction() override;
    void changeShape() override;

private:
    rt::Armature* ice;
    int iceLevel;
};
