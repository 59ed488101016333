#pragma once

#include "game/grid/ItemGrid.h"

/// A movable plant that takes one or two hits, or leaves through the bottom of the board.
class MimosaGrid final : public ItemGrid {
public:
    MimosaGrid(GridType type, rt::Armature* armature);

    void play1SmartMotion() override;
    void play2RestMotion() override;
    void play3SelectMotion() override;
    void play4ClearMotion() override;
    void play5DropMotion() override;
    void playDropAction() override;

    bool onDestroy() override;
    void changeShape() override;

private:
    enum class Motion { Rest = 1, Stir = 2, Squash = 3 };
    void play(Motion motion);
    void onPlayMotionHandler(const std::string& completedMovement) override;

    int mimosaLevel; ///< The hits that it takes.
};
