/*
 * Sets off two power-ups on a board crowded with many kinds of items, a boss and floors, and
 * counts the draw calls at twelve moments while the blasts run.
 */
#include "tests/support/Board.h"
#include "tests/support/Pixels.h"

using namespace test;

namespace {

using BoardDrawing = BoardTest;

TEST_F(BoardDrawing, EveryKindOfItemBlowingUpStaysWithinTheDrawCallBudget) {
    openContext();
    play({.grid = {{10, 20, 30, 40, 50, 60, 10},
                   {-2, -3, -4, -5, -6, -8, 20},
                   {11, 22, 33, 44, 55, -10, -11},
                   {-7, -22, -21, -20, -31, -30, -40},
                   {-50, -52, -60, 20, 30, -110, -110},
                   {30, 40, 50, 60, 10, -110, -110}},
          .floors = Rows(6, std::vector(7, 2)),
          .mode = 3,
          .boosters = "[10, 11, 12, 20, 22]",
          .boss = R"({"id": -110, "hp": 500, "addStep": 1, "addNum": 2, "addType": 1})"});

    tap({0, 3});
    tap({1, 1});
    for (int moment = 0; moment < 12; ++moment) {
        runFrames(10);
        EXPECT_LE(drawScene().drawCalls, 40) << "moment " << moment;
    }
    // If the rocket were still there, the budget would have been measured without its blast.
    EXPECT_EQ(countOf(GridCode::threeRowRocket), 0);
}

} // namespace
