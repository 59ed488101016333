#pragma once

#include "game/grid/AnimalGrid.h"

/// An animal behind one to three locks. Each hit opens one, and the freed animal stays this item.
class CageAnimalGrid final : public AnimalGrid {
public:
    CageAnimalGrid(GridType type, rt::Armature* animal, rt::Armature* top, rt::Armature* bottom);

    void play1SmartMotion() override;
    void play2RestMotion() override {}
    void play3SelectMotion() override;
    void play4ClearMotion() override;
    void play4ClearMotionAndResume() override;
    void play6PromptMotion() override {}
    void playDropAction() override;

    bool onDestroy() override;
    void unlockAndPlayAction() override;
    void changeShape() override;

private:
    void onPlayMotionHandler(const std::string& completedMovement) override;
    void openLastLock();
    void playOnLocks(const std::string& movement);
    void removeLocks();

    rt::Armature* lockTop;
    rt::Armature* lockBottom;
    int lockLevel;
};
