#pragma once

#include "game/data/Mission.h"
#include "game/grid/GridContainer.h"
#include "game/main/GameManager.h"
#include "tests/support/Game.h"
#include "tests/support/LevelText.h"

#include <gmock/gmock.h>

namespace test {

/// Plays hand-made levels on the real board by real touches, without the screens around it.
class BoardTest : public testing::Test {
protected:
    BoardTest();

    static GameManager& game() { return *GameManager::shared(); }
    static GridContainer& board() { return *game().getGridContainerNode(); }
    static Mission& mission();
    static Rows codes() { return mission().getMissionMatrix(); }
    static GridType codeAt(Coordina cell) { return mission().getMissionMatrix(cell); }
    static int countOf(GridType code);
    static int collected(GridType goal);

    /// Sets a key of `config.grid` for the levels to come.
    static void tune(const std::string& key, double value);
    /// Clears the last level away and starts this one; `play` also waits for the opening to end.
    static void start(const LevelText& level);
    static void play(const LevelText& level);

    static rt::Vec2 at(Coordina cell) { return board().cellWorldPosition(cell); }
    static void tap(Coordina cell);
    static void drag(Coordina from, Coordina to);
    /// Drags, and waits for the board to come back to the player.
    static void move(Coordina from, Coordina to);
    /// Gives the player one and uses it, on the cell if it needs one.
    static void useBooster(GridType booster, Coordina cell = noCoordina);

    /// Runs until the board waits for the player, which it must do with nothing out of order.
    static void settle(float seconds = 20);
    static bool reaches(GameManager::GameStatus status, float seconds = 20);
    /// What is wrong with a board that waits for the player; empty when nothing is.
    static std::string disorder();
};

} // namespace test
