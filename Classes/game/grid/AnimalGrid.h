#pragma once

#include "game/grid/ItemGrid.h"

/// An item that one hit removes: a plain animal, a power-up or a stone.
class AnimalGrid : public ItemGrid {
public:
    AnimalGrid(GridType type, rt::Armature* armature);

    void downTo(int col, int row) override;

    void play1SmartMotion() override;
    void play2RestMotion() override;
    void play3SelectMotion() override;
    void play4ClearMotion() override;
    void play4ClearMotionAndResume() override;
    void play5DropMotion() override;
    void play6PromptMotion() override;
    void playDropAction() override;

protected:
    void onPlayMotionHandler(const std::string& completedMovement) override;
    void resumeIdleAfter(float seconds);

private:
    bool isAnimal() const;
};
