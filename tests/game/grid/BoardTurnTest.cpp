// Touches, matches, drops and what they do to blockers, floors, leaves and the boss.

#include "game/grid/Floor.h"
#include "game/main/UIManager.h"
#include "tests/support/Board.h"
#include "tests/support/Finger.h"

using namespace test;

namespace {

using BoardTurn = BoardTest;

/// A bomb makes good padding: no match or blast touches it, and while it is there the board never shuffles.
constexpr GridType O = GridCode::squareBomb;
constexpr GridType X = -22; ///< What falls in.
// The boss's code. The grids below that have a boss give it a block of two by two cells.
constexpr GridType B = -110;
// Without any attack settings, for the test that looks at nothing but the hit points.
constexpr const char* sturdyBoss = R"({"id": -110, "hp": 100})";

/// Swapping (2, 1) and (3, 1) makes a row of three.
const Rows oneMove{{O, O, O, O}, //
                   {10, 10, 20, 10}};

TEST_F(BoardTurn, AMatchScoresCollectsCostsAMoveAndIsRefilled) {
    play({.grid = oneMove, .goals = "[[10, 9]]"});
    move({3, 1}, {2, 1});
    // The three tens of the lower row are cleared, the bombs above them drop one row, and X fills
    // the top. The last column has only swapped its 10 for the 20, so nothing falls there.
    EXPECT_EQ(codes(), (Rows{{X, X, X, O}, {O, O, O, 20}}));
    EXPECT_EQ(mission().getLimitStepNum(), 9);
    EXPECT_EQ(mission().getScore(), 30);
    EXPECT_EQ(collected(10), 3);
}

TEST_F(BoardTurn, ASwapWithoutAMatchGoesBackForFree) {
    play({oneMove});
    // This makes 10 20 10 10, which is no line of three. The board must be busy right afterwards,
    // as the swap is shown before it is taken back, and no move may be charged for it.
    drag({2, 1}, {1, 1});
    EXPECT_FALSE(mission().getStatusIsStatic());
    settle();
    EXPECT_EQ(codes(), oneMove);
    EXPECT_EQ(mission().getLimitStepNum(), 10);
}

TEST_F(BoardTurn, TwoTapsSwapNeighboursOnly) {
    play({oneMove});
    tap({0, 1});
    // Two columns away from the first tap, so instead of a swap the selection jumps here. The next
    // tap is beside it and does swap.
    tap({2, 1});
    EXPECT_EQ(board().getRadioCoordina(), (Coordina{2, 1}));
    EXPECT_TRUE(mission().getStatusIsStatic());
    tap({3, 1});
    settle();
    EXPECT_EQ(countOf(10), 0);
}

TEST_F(BoardTurn, ADiagonalDragFollowsItsLongerSideAndFixedItemsStay) {
    // Pulls are in points with y pointing up, so (60, -100) leads to the row below. With equal
    // sides, as in (80.5, -80.5), the sideways neighbour is taken. The last pull leads to the 13,
    // which is locked, so nothing may move.
    const std::pair<rt::Vec2, Coordina> drags[] = {
        {{60, -100}, {1, 2}}, {{100, -60}, {2, 1}}, {{80.5f, -80.5f}, {2, 1}}, {{-100, 60}, noCoordina}};
    // No swap here makes a line, so the animals go back and the next pull starts from the same
    // grid.
    play({{{O, O, O}, {13, 20, 30}, {O, 40, O}}});
    for (const auto& [pull, partner] : drags) {
        finger::swipe(at({1, 1}), at({1, 1}) + pull, 1);
        // The partner shows by not being idle. That has to be read before settling, when the four
        // neighbours are idle again.
        for (const Coordina cell : {Coordina{0, 1}, {2, 1}, {1, 0}, {1, 2}})
            EXPECT_EQ(!mission().isIdle(cell), cell == partner) << pull.x << ", " << pull.y;
        settle();
    }
}

TEST_F(BoardTurn, AFingerCannotDragAnItemThatWasClearedUnderIt) {
    play({oneMove});
    // The finger rests on an animal that the next match clears. Moving it afterwards must not
    // start a swap with whatever has fallen into that cell.
    finger::down(at({0, 1}), 1);
    move({3, 1}, {2, 1});
    finger::move(at({1, 1}), 1);
    EXPECT_TRUE(mission().getStatusIsStatic());
    finger::up(at({1, 1}), 1);
    settle();
}

TEST_F(BoardTurn, AFingerLiftedOffTheBoardLetsGo) {
    play({oneMove});
    finger::down(at({3, 1}), 1);
    // Column 6 lies outside this board of four columns. If the lift went unnoticed, the first
    // finger would still hold its animal and get in the way of the next move.
    finger::up(at({6, 1}), 1);
    move({3, 1}, {2, 1});
    EXPECT_EQ(countOf(10), 0);
}

TEST_F(BoardTurn, ASelectedAnimalThatWasOvergrownCannotBeSwapped) {
    play({{{O, O, O, O}, {10, 10, 20, 10}, {O, O, O, O}, {-11, 30, 40, O}}});
    drag({3, 1}, {2, 1});
    // The 30 is selected while the match above is still running. The leaf at (0, 3) was not cut by
    // that move, so it spreads, and the 30 is the only animal beside it.
    tap({1, 3});
    settle();
    ASSERT_EQ(codeAt({1, 3}), GridCode::greenLeaf);
    ASSERT_EQ(board().getRadioCoordina(), (Coordina{1, 3}));

    // A neighbour of the selected cell, so this would be a swap if the selection still held an
    // animal that can move.
    tap({2, 3});
    EXPECT_TRUE(mission().getStatusIsStatic());
}

TEST_F(BoardTurn, AnIllegalSwapGoesBackAfterAnotherTookTheLastMove) {
    play({.grid = {{10, 10, 20, 10, 30, 40}}, .moves = 1});
    drag({3, 0}, {2, 0});
    runFrames(3);
    // The first swap has used up the last move, and the 30 and 40 are still under way when the
    // level is about to end. They must be back in their places by then, not left half swapped.
    drag({4, 0}, {5, 0});
    ASSERT_TRUE(reaches(GameManager::STATUS_LEVEL_END));
    EXPECT_EQ(codes(), (Rows{{X, X, X, 20, 30, 40}}));
}

TEST_F(BoardTurn, ALineOrAGapInTheLevelCascadesWhileTheOpeningFalls) {
    const Rows grid{{O, 20, O}, {O, 0, O}, {10, 10, 10}};
    start({grid});
    // The opening drop moves no cell of the model, so the first check comes after half a second.
    runFor(0.45f);
    EXPECT_EQ(codes(), grid);
    // With the 0.45 seconds before, this allows for a first check at half a second with a little
    // to spare.
    ASSERT_TRUE(runUntil([&] { return codes() != grid || !mission().getStatusIsStatic(); }, 0.1f));
    EXPECT_TRUE(UIManager::shared()->isTouchForbidden());
    settle();
    // In the middle column the 10 is cleared and the 0 was empty, so the 20 drops two rows and two
    // X follow it. The outer columns drop by one. The line scores its 30 points without costing a
    // move.
    EXPECT_EQ(codes(), (Rows{{X, X, X}, {O, X, O}, {O, 20, O}}));
    EXPECT_EQ(mission().getScore(), 30);
    EXPECT_EQ(mission().getLimitStepNum(), 10);
}

TEST_F(BoardTurn, ItemsFallThroughHolesAndSlideInBelowFixedOnes) {
    play({{{20, -40, 40}, //
           {-1, -40, 30},
           {0, 0, O}}});
    // The 20 passes the hole at (0, 1) and lands at the bottom. Nothing can drop from the crates
    // into (1, 2), so the 30 slides in from the right, the 40 takes its place and X comes in
    // above.
    EXPECT_EQ(codes(), (Rows{{X, -40, X}, {-1, -40, 40}, {20, 30, O}}));
}

TEST_F(BoardTurn, StonesAndMimosaLeaveThroughTheBottomAndCount) {
    // Under the first two columns lie holes, so row 1 is the bottom for them. The match empties it
    // and both items reach it, and the -31 counts for the goal of -30.
    play({.grid = {{-60, -31, O, O}, {10, 10, 20, 10}, {-1, -1, O, O}}, .goals = "[[-60, 5], [-30, 5]]"});
    move({3, 1}, {2, 1});
    EXPECT_EQ(countOf(-60) + countOf(-30) + countOf(-31), 0);
    EXPECT_EQ(collected(-60), 1);
    EXPECT_EQ(collected(-30), 1);
}

TEST_F(BoardTurn, AMatchWearsDownWhatIsBesideIt) {
    // A pair with the same code twice must survive unchanged: the -40 takes more than one hit, and
    // the 34 is not worn by a match beside it. The -51 goes on to -52, while -50 is cleared and X
    // falls in.
    const std::pair<GridType, GridType> hits[] = {{33, 32},   {31, 30},   {-22, -21}, {-20, X}, {-10, X},
                                                  {-40, -40}, {-51, -52}, {-50, X},   {34, 34}};
    for (const auto& [before, after] : hits) {
        // Being a goal hides an item at the hit, which one that survives must get over.
        play({.grid = {{before, 20, 20, 10, 20, O}}, .goals = rt::format("[[%d, 9]]", before)});
        move({4, 0}, {3, 0});
        EXPECT_EQ(codeAt({0, 0}), after) << before;
    }
}

TEST_F(BoardTurn, ABlockerOfNoKnownKindIsLoggedAndLeftAsItIs) {
    // What a blocker has turned into by the time its hit lands: past the last kind, or an animal.
    for (const GridType unknown : {-72, 20}) {
        play({{{-22, 20, 20, 10, 20, O}}});
        const LogCapture log;
        drag({4, 0}, {3, 0});
        // The code is exchanged after the hit has begun and before it lands. Item and model both
        // get the new one, since they have to agree on what stands in the cell.
        ASSERT_TRUE(runUntil([] { return mission().getStatusMatrix({0, 0}) == GridStatus::Clearing; }));
        board().getItemGrid({0, 0})->setGridType(unknown);
        mission().setMissionMatrix({0, 0}, unknown);
        settle();
        EXPECT_EQ(codeAt({0, 0}), unknown);
        EXPECT_TRUE(log.contains(rt::format("onPowerDownClearCompleteHandler gridTyp(%d) error!", unknown)));
    }
}

TEST_F(BoardTurn, IceMatchesAwayLayerByLayer) {
    play({{{15, 10, 20, 10, O}}});
    move({3, 0}, {2, 0});
    // The 15 counts as a 10 in the match, but it loses one layer and stays, while the two plain
    // tens are cleared.
    EXPECT_EQ(codes(), (Rows{{14, X, X, 20, O}}));
}

TEST_F(BoardTurn, ACrateTakesFiveHits) {
    play({{{-40, O}}});
    for (int hit = 0; hit < 5; ++hit) {
        // Looked at before each hit, so the fifth round still finds a crate after four. Its code
        // does not tell how many hits it has taken.
        EXPECT_EQ(codeAt({0, 0}), GridCode::crate);
        useBooster(GridCode::inGameClip, {0, 0});
        settle();
    }
    EXPECT_EQ(codeAt({0, 0}), X);
}

TEST_F(BoardTurn, AGreenLeafSpreadsAfterEachMoveThatCutsNone) {
    const auto leavesAfterAMove = [](GridType besideTheMatch) {
        play({{{O, O, O, O}, {10, 10, 20, 10}, {besideTheMatch, O, O, O}, {O, O, -11, 30}}});
        move({3, 1}, {2, 1});
        return countOf(GridCode::greenLeaf);
    };
    // With no leaf touched, the one at (2, 3) grows over the 30 and makes two. With a leaf below
    // the match, that one is cut, the other does not spread, and one is left.
    EXPECT_EQ(leavesAfterAMove(O), 2);
    EXPECT_EQ(leavesAfterAMove(GridCode::greenLeaf), 1);
}

TEST_F(BoardTurn, FloorsBreakUnderTheirOwnCellOnAWideBoard) {
    tune("TiledWidth", 64);
    // Nine columns tell a right lookup from one that counts eight cells to a row, where (8, 0) and
    // (0, 1) would both be number 8. The match breaks the two thin floors below it, and the thick
    // one at (8, 0) keeps both layers.
    Rows floors(2, std::vector<int>(9));
    floors[0][8] = 2;
    floors[1][0] = floors[1][1] = 1;
    play({.grid = {std::vector<int>(9, O), {10, 10, 20, 10, O, O, O, O, O}},
          .floors = floors,
          .mode = 2,
          .goals = "[[1, 9]]"});
    move({3, 1}, {2, 1});
    EXPECT_EQ(mission().getBgMatrix(0, 1), 0);
    EXPECT_EQ(board().getFloor({8, 0})->getHP(), 2);
    EXPECT_EQ(collected(1), 2);
}

TEST_F(BoardTurn, TwoQuickHitsTakeAThinFloorNoLowerThanBare) {
    tune("GRID_CLEAR_TO_BIG_TIME", 0.01);
    tune("GRID_CLEAR_TO_SMALL_TIME", 0.01);
    tune("CHECK_DROP_DEALY_TIME", 0.05);
    // The red animal falls onto the floor that the match has just hit, and into a line.
    play({.grid = {{O, O, 20, O, O}, {10, 10, 30, 20, 20}, {O, O, 10, O, O}},
          .floors = {{1, 0, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}},
          .mode = 2});
    // The swap makes three tens in row 1. The 20 above then falls to (2, 1), beside two more
    // twenties, and this second line hits the same floor. Its one layer is gone by then, so the
    // count must stay at 0 and not go below.
    move({2, 2}, {2, 1});
    ASSERT_EQ(countOf(20), 0);
    EXPECT_EQ(mission().getBgMatrix(2, 1), 0);
}

TEST_F(BoardTurn, TheBossIsHurtOnceAMoveAndAttacksOnItsCount) {
    play({.grid = {{10, 10, 20, 10, 30}, {B, B, O, O, 40}, {B, B, O, O, 50}},
          .mode = 3,
          .boss = R"({"id": -110, "hp": 100, "addStep": 1, "addNum": 9, "addType": 1})"});
    move({3, 0}, {2, 0});
    // Two of the matched cells touch the boss, yet it loses 10 once. Its attack may change nine
    // animals, but just 20, 30, 40 and 50 are left, and those become 21, 31, 41 and 51.
    EXPECT_EQ(mission().getBoss()->hp, 90);
    EXPECT_EQ(countOf(21) + countOf(31) + countOf(41) + countOf(51), 4);
}

TEST_F(BoardTurn, AnAttackThatMakesNoItemLeavesTheAnimal) {
    play({.grid = {{10, 10, 20, 10}, {B, B, O, O}, {B, B, O, O}},
          .mode = 3,
          .boss = R"({"id": -110, "hp": 100, "addStep": 1, "addNum": 1, "addType": 7})"});
    // After the match the 20 is the one animal left for the attack. A type that makes no item must
    // not cost the player that animal.
    move({3, 0}, {2, 0});
    EXPECT_EQ(codeAt({3, 0}), 20);
}

TEST_F(BoardTurn, ARocketHurtsTheBossOnceAndFreesItEvenWhenACascadeTookTheHit) {
    tune("CHECK_DROP_DEALY_TIME", 0.6);
    const LevelText level{.grid = {{10, 10, 30, 10, -1}, //
                                   {O, O, O, O, O},
                                   {O, O, O, O, O},
                                   {B, B, -1, -1, -4},
                                   {B, B, -1, -1, O}},
                          .mode = 3,
                          .refill = R"({"20": [1, 0]})",
                          .boss = sturdyBoss};
    play(level);
    tap({4, 3});
    settle();
    // The blast crosses two cells of the boss but takes 20 points from it only once.
    EXPECT_EQ(mission().getBoss()->hp, 80);

    // The new animals line up along the top while the fuse burns.
    tune("boosterScaleToBigDuration", 3);
    play(level);
    tap({4, 3});
    drag({3, 0}, {2, 0});
    // The first three tens give 30 points, so more than that means the twenties falling in have
    // made a line of their own.
    ASSERT_TRUE(runUntil([] { return mission().getScore() > 30; }, 3));
    // With nothing but twenties coming in, the top row would go on making lines and the board
    // would not come to rest. X ends that.
    mission().setAddDataList({{X, 1000, 0}});
    settle();
    EXPECT_EQ(mission().getBoss()->hp, 100);
}

TEST_F(BoardTurn, ADeadBossGivesUpItsCellsAndTheMission) {
    play({.grid = {{10, 10, 20, 10}, {B, B, 30, 40}, {B, B, 40, 30}, {O, -1, -1, -1}},
          .mode = 3,
          .boss = R"({"id": -110, "hp": 10})"});
    drag({3, 0}, {2, 0});
    ASSERT_TRUE(reaches(GameManager::STATUS_LEVEL_END));
    // A match beside it takes the last 10 points. The four cells must then be filled again, with
    // neither the boss's code nor an empty one left behind. The match itself accounts for 30 of
    // the final score.
    EXPECT_EQ(countOf(B) + countOf(GridCode::empty), 0);
    EXPECT_EQ(mission().getScore(), 1030);
}

TEST_F(BoardTurn, CodesThatMakeNoItemLeaveGaps) {
    const LogCapture log;
    // No item is made for 16, and the refill list offers nothing to put in its place. The cell
    // stays 0, and the board must still come to wait for the player instead of trying to fill it
    // for ever.
    start({.grid = {{16, O}}, .refill = "{}"});
    ASSERT_TRUE(runUntil([] { return board().isWaitingForPlayer(); }, 20));
    EXPECT_EQ(codes(), (Rows{{0, O}}));
    EXPECT_TRUE(log.contains("randomAddData ERROR!"));
}

} // namespace
