/*
 * Tries the bot's two judges on a board of four by four. `Advisor` gets the same grid under
 * different goals, so a change of its best swap can come from the goal alone. `findFlaw` gets a
 * fresh board for each case with one thing damaged, and must name that damage.
 */
#include "desktop/bot/Advisor.h"
#include "desktop/bot/Inspection.h"
#include "game/grid/ItemGrid.h"
#include "tests/support/Board.h"

namespace {

using desktop::Advisor;
using testing::HasSubstr;

class Bot : public test::BoardTest {
protected:
    /// Two moves: one for purple at the top, one for red at the bottom.
    const test::Rows grid{{10, 10, 30, 10}, {40, 50, 40, 50}, {50, 40, 50, 40}, {20, 20, 30, 20}};

    // Compares the swaps by `worth` and gives the cell the best one starts from. There must be at
    // least one swap, as the maximum of an empty range is undefined.
    static Coordina bestMover() {
        return std::ranges::max(Advisor(mission()).swaps(), {}, &Advisor::Swap::worth).from;
    }
};

TEST_F(Bot, AimsAtTheGoal) {
    play({.grid = grid, .goals = "[[10, 9]]"});
    // The column comes first: the 10 in column 3 of row 0 trades places with the 30 beside it,
    // which makes 10, 10, 10 in columns 0 to 2.
    EXPECT_EQ(bestMover(), (Coordina{3, 0}));
    play({.grid = grid, .goals = "[[20, 9]]"});
    EXPECT_EQ(bestMover(), (Coordina{3, 3}));
    play({.grid = grid, .floors = {{1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, .mode = 2});
    EXPECT_EQ(bestMover(), (Coordina{3, 0}));
}

TEST_F(Bot, InspectionFindsEachKindOfFlaw) {
    static constexpr Coordina cell{2, 0};
    // The lambdas become plain function pointers and so can capture nothing, which is why `cell`
    // is a static constant.
    const std::pair<void (*)(), const char*> flaws[] = {
        {[] { mission().setMissionMatrix(cell, 60); }, "another kind"},
        {[] { mission().setMissionMatrix(cell, 10); }, "line"},
        {[] { mission().setMissionMatrix(cell, 0); }, "could be filled"},
        {[] { mission().setBgMatrix(cell, 1); }, "floor"},
        {[] { board().getItemGrid(cell)->setVisible(false); }, "does not show"},
        {[] { board().getItemGrid(cell)->setScale(1.1f); }, "size"},
        {[] {
             board().getItemGrid(cell)->setPosition({0, 0});
         },
         "out of place"},
        {[] { board().getItemGrid(cell)->remove(); }, "elsewhere"},
    };
    for (const auto& [damage, report] : flaws) {
        play({.grid = grid});
        board().getItemGrid(cell)->stopActions();
        damage();
        EXPECT_THAT(desktop::findFlaw(board(), mission()).value_or("nothing"), HasSubstr(report));
    }
}

} // namespace
