/*
 * Checks the answers that a mission gives about its grid: what an item can do, matches, hints,
 * blast cells, spreading leaves and where falling items come from. The tests load a small grid,
 * change single cells or statuses by hand and ask again, with no time running between the steps.
 * Cells are {col, row} with row 0 at the top. Each load replaces the shared manager's current
 * mission, so a test finishes with one grid before it loads the next.
 */
#include "engine/util/MUtil.h"
#include "game/data/StatusLogic.h"

#include "Levels.h"

#include <set>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

Mission& loadFilled(int cols, int rows, GridType code) {
    return load({test::Rows(rows, std::vector<int>(cols, code))});
}

TEST(StatusLogic, GivesEachKindItsCapabilities) {
    // Move, drop out, match, hit from beside, hit by a blast.
    const std::pair<std::vector<GridType>, std::string> kinds[] = {
        {{10, 60}, "M.C.B"},
        {{11, 63}, "...NB"},
        {{14, 65}, "..C.B"},
        {{-2, -8}, "M...."},
        {{-10, -11, -40, -43, -101, -1000}, "...NB"},
        {{-30, -31}, "MD.NB"},
        {{-20, -22, -50, -56}, "M..NB"},
        {{-60}, "MD..B"},
        {{-1, 0, 1, 9, 16, 70, -9, -12, -23, -44, -57, -61, -100, -1001}, "....."},
    };
    for (const auto& [codes, expected] : kinds)
        for (const GridType code : codes) {
            const BrickStatus can = StatusLogic::getStatusByMapValue(code);
            const std::string found{can.moveEnable ? 'M' : '.', can.dropOutEnable ? 'D' : '.',
                                    can.mathchEnable ? 'C' : '.', can.neighborMathchEnable ? 'N' : '.',
                                    can.destroyEnable ? 'B' : '.'};
            EXPECT_EQ(found, expected) << code;
        }
}

TEST(Mission, IgnoresPlacesOffTheBoard) {
    Mission& mission = load({{{10, 20}, {30, 40}}});
    mission.setMissionMatrix(2, 0, 50);
    // The direction is the way in which the neighbour's item travels into the cell. Down at (0,0)
    // therefore asks for a partner in row -1 and Left at (1,1) for one in column 2, and as neither
    // exists the grid stays as it was.
    mission.changeMatrix(0, 0, DIRECTION::Down);
    mission.changeMatrix(1, 1, DIRECTION::Left);
    EXPECT_EQ(mission.getMissionMatrix(), (test::Rows{{10, 20}, {30, 40}}));
    EXPECT_EQ(mission.getMissionMatrix(-1, 0), GridCode::none);
    EXPECT_EQ(mission.getStatusMatrix(0, 2), GridStatus::Lifted);
    EXPECT_EQ(mission.getBgMatrix(2, 0), 0);

    // Right trades (1,0) with the cell on its left, so the top row becomes 20 10; Up then trades
    // that 10 with the 40 below it.
    mission.changeMatrix(1, 0, DIRECTION::Right);
    mission.changeMatrix(1, 0, DIRECTION::Up);
    EXPECT_EQ(mission.getMissionMatrix(), (test::Rows{{20, 40}, {30, 10}}));
}

TEST(Mission, DrawsRefillsByWeight) {
    Mission& mission = load({.grid = {{10}}, .refill = R"({"10": [0.1, 0], "20": [0, 0], "30": [0.9, 0]})"});
    std::map<GridType, int> drawn;
    for (int i = 0; i < 5000; ++i) ++drawn[mission.randomAddData()];
    // A weight of 0.1 expects 500 of 5000 draws with a standard deviation of about 21, so the
    // margin is about seven deviations wide. The sum shows that the weight of zero was not drawn
    // once.
    EXPECT_NEAR(drawn[10], 500, 150);
    EXPECT_EQ(drawn[10] + drawn[30], 5000);
}

TEST(MissionMatch, FindsLinesOfIdleMatchingAnimals) {
    // The number is how many cells clear. 14 and 15 line up with 10, while 13 and the hole -1
    // break a line, and equal codes such as -4, -20 or 0 make none.
    const std::pair<std::vector<int>, std::size_t> rows[] = {
        {{10, 10, 10, 20}, 3}, {{20, 10, 10, 10, 10}, 4}, {{14, 15, 10}, 3},    {{10, 10, 13, 10}, 0},
        {{10, 10, -1, 10}, 0}, {{-4, -4, -4}, 0},         {{-20, -20, -20}, 0}, {{0, 0, 0}, 0},
    };
    for (const auto& [row, matched] : rows) {
        Mission& mission = load({{row}});
        EXPECT_EQ(mission.checkMissionClear(), matched > 0);
        EXPECT_THAT(mission.getClearViewWithArray(noCoordina), SizeIs(matched))
            << testing::PrintToString(row);
    }

    Mission& column = loadFilled(1, 5, 10);
    EXPECT_TRUE(column.checkMissionClear());
    column.setStatusMatrix(0, 2, GridStatus::Swapping);
    EXPECT_FALSE(column.checkMissionClear());
    EXPECT_THAT(column.getClearViewWithArray(noCoordina), IsEmpty());
}

TEST(MissionMatch, JoinsTouchingLinesAndPutsTheCentresGroupFirst) {
    Mission& mission = load({{{10, 10, 10}, //
                              {10, 30, 40},
                              {10, 40, 30},
                              {20, 20, 20}}});
    ASSERT_TRUE(mission.checkMissionClear());
    // The group with the centre (1,3) comes first although it lies lowest. The top row and the
    // left column share (0,0) and so form one group of five, listed row by row.
    EXPECT_THAT(mission.getClearViewWith2Array({1, 3}),
                ElementsAre(CoordinaList{{0, 3}, {1, 3}, {2, 3}},
                            CoordinaList{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}));
    EXPECT_THAT(mission.getClearViewWith2Array(noCoordina), IsEmpty());
}

TEST(MissionMatch, NamesTheShapeOfAGroup) {
    struct Case {
        int across, upright;
        ClearMode shape;
    };
    Mission& mission = loadFilled(6, 6, 10);
    const auto shapeOf = [&](int across, int upright) {
        CoordinaList group;
        for (int col = 0; col < across; ++col) group.push_back({col, 0});
        for (int row = 1; row < upright; ++row) group.push_back({0, row});
        return mission.getClearModeByClearList(group, {0, 0});
    };
    using enum ClearMode;
    // A line of five outranks a bend, and 5 x 5 is named after its row; a bend outranks a line of
    // four, as 3 x 4 shows. One extra cell below the corner leaves a four its name, but a three
    // with such a cell has no shape.
    for (const Case& each : {Case{3, 1, Three},
                             {4, 1, FourInRow},
                             {1, 4, FourInColumn},
                             {4, 2, FourInRow},
                             {5, 3, FiveInRow},
                             {3, 6, FiveInColumn},
                             {5, 5, FiveInRow},
                             {3, 3, Bent},
                             {3, 4, Bent},
                             {3, 2, None}})
        EXPECT_EQ(shapeOf(each.across, each.upright), each.shape) << each.across << " x " << each.upright;

    mission.setMissionMatrix(3, 0, 14);
    EXPECT_EQ(shapeOf(4, 1), None);
}

TEST(MissionHint, ShowsTheLineAndItsMover) {
    // The hint lists a row from left to right and a column from the bottom up, with the mover in
    // the place that it would fill: on the first board (1,0) stands second because it would drop
    // to (1,1).
    const std::pair<test::Rows, CoordinaList> boards[] = {
        {{{30, 10, 40, 50}, {10, 20, 10, 13}}, {{0, 1}, {1, 0}, {2, 1}, {3, 1}}},
        {{{10, 10, 20, 10}, {30, 40, 10, 50}}, {{0, 0}, {1, 0}, {2, 1}, {3, 0}}},
        {{{10, 10, 20, 10}}, {{0, 0}, {1, 0}, {3, 0}}},
        {{{10, -4, 10, 10}}, {{0, 0}, {2, 0}, {3, 0}}},
        {{{10}, {20}, {14}, {10}}, {{0, 3}, {0, 2}, {0, 0}}},
        {{{30, 10, 40}, {10, 20, 10}, {40, 10, 30}}, {{0, 1}, {1, 0}, {2, 1}}},
        {{{30, 10}, {10, 20}, {40, 10}}, {{1, 2}, {0, 1}, {1, 0}}},
        {{{10, 10, 23, 10}}, {}},            // The cell to swap into is caged,
        {{{10, 10, 20, 14}}, {}},            // the mover is iced,
        {{{10, 10, -1, 10}}, {}},            // there is a hole between,
        {{{30, 10, 40}, {10, -20, 10}}, {}}, // and a gap that no animal holds is overlooked.
    };
    for (const auto& [grid, hint] : boards)
        EXPECT_EQ(load({grid}).checkEliminate(), hint) << testing::PrintToString(grid);
}

TEST(MissionHint, AgreesWithTryingEverySwap) {
    Mission& mission = loadFilled(4, 4, 10);
    std::set<bool> answers;
    for (int round = 0; round < 2000; ++round) {
        for (const Coordina cell : mission.cells()) mission.setMissionMatrix(cell, 10 * MUtil::random(1, 6));
        if (mission.checkMissionClear()) continue;

        bool hasMove = false;
        // Two directions reach every pair of neighbours once, and partners off the board change
        // nothing. The same swap made twice restores the grid before the next try.
        for (const Coordina cell : mission.cells())
            for (const DIRECTION direction : {DIRECTION::Down, DIRECTION::Right}) {
                mission.changeMatrix(cell.col, cell.row, direction);
                hasMove |= mission.checkMissionClear();
                mission.changeMatrix(cell.col, cell.row, direction);
            }
        ASSERT_EQ(mission.checkEliminate().size() >= 3, hasMove)
            << testing::PrintToString(mission.getMissionMatrix());
        answers.insert(hasMove);
    }
    EXPECT_THAT(answers, SizeIs(2));
}

TEST(MissionHits, BombsSpareHolesPowerUpsAndBusyCells) {
    Mission& mission = loadFilled(5, 5, 10);
    EXPECT_THAT(mission.getBombCrossHitList({2, 2}), SizeIs(13));
    mission.setMissionMatrix(1, 0, -4);
    mission.setMissionMatrix(0, 2, -1);
    mission.setStatusMatrix(0, 1, GridStatus::Clearing);
    // Six cells lie within two steps of the corner; the power-up, the hole and the clearing cell
    // drop out and leave three.
    EXPECT_EQ(mission.getBombCrossHitList({0, 0}), (CoordinaList{{0, 0}, {1, 1}, {2, 0}}));
}

TEST(MissionHits, RocketsRunOutwardsWithTheShorterArmFirst) {
    Mission& mission = loadFilled(5, 3, 10);
    EXPECT_EQ(mission.getRocketDestroyHList({3, 1}, 1, false),
              (CoordinaGroups{{{4, 1}}, {{2, 1}, {1, 1}, {0, 1}}}));
    // The flag adds the rocket's own cell, which joins the right arm and makes it the longer one,
    // three cells to two.
    EXPECT_EQ(mission.getRocketDestroyHList({2, 1}, 1, true),
              (CoordinaGroups{{{1, 1}, {0, 1}}, {{2, 1}, {3, 1}, {4, 1}}}));
    EXPECT_EQ(mission.getGrandFinalDestroyVList({0, 0}), (CoordinaGroups{{{0, 0}}, {{0, 1}, {0, 2}}}));
    EXPECT_THAT(joined(mission.getRocketDestroyHVList({2, 1}, true)), SizeIs(7));
    // Three columns hold nine cells, less the rocket's own. At the right edge two columns are on
    // the board, 6 - 1 = 5, and at the top two rows, 10 - 1 = 9.
    EXPECT_THAT(joined(mission.getRocketDestroyVList({2, 1}, 3, false)), SizeIs(8));
    EXPECT_THAT(joined(mission.getRocketDestroyVList({4, 1}, 3, false)), SizeIs(5));
    EXPECT_THAT(joined(mission.getRocketDestroyHList({2, 0}, 3, false)), SizeIs(9));
    EXPECT_THAT(mission.getRocketDestroyHList({2, 1}, 2, false), IsEmpty());
}

TEST(MissionHits, LeavesSpreadToPlainAnimalsBelowTheTopRowAndKeepTheirWay) {
    Mission& mission = load({{{-11, 10, 20, 30, 40}, //
                              {20, -10, 13, -11, 24},
                              {-1, -1, -1, 10, -1},
                              {-1, -1, -1, 20, -1}}});
    // Around the -11 at (3,1), the 13 and the 24 are no plain animals and the 30 lies in the top
    // row, which leaves the 10 below.
    EXPECT_EQ(mission.getInfectLeafCoodina(), (Coordina{3, 2}));

    mission.setMissionMatrix(3, 2, GridCode::greenLeaf);
    mission.setMissionMatrix(4, 1, 20);
    EXPECT_EQ(mission.getInfectGreenLeafList(), (CoordinaList{{4, 1}, {3, 3}}));
    // Of the two open cells, the one chosen goes on in the direction of the last step, from (3,1)
    // down to (3,2).
    EXPECT_EQ(mission.getInfectLeafCoodina(), (Coordina{3, 3}));
}

TEST(MissionManager, FindsWhereTheNextItemComesFrom) {
    using enum CommingGrid::Kind;
    Mission& mission = load({{{10, 20, -1, -40}, //
                              {-1, -40, 0, -40},
                              {30, 0, 40, 0},
                              {0, 0, 0, 0}}});
    EXPECT_TRUE(missions().findCommingGrid(2, 1).fromTop);
    EXPECT_EQ(missions().findCommingGrid(0, 3).kind, Straight);
    // The -40 above blocks the column, and neither the hole at (0,1) nor the empty cell at (2,1)
    // has an item to send.
    EXPECT_EQ(missions().findCommingGrid(1, 2).kind, None);
    EXPECT_EQ(missions().findCommingGrid(1, 3).kind, Diagonal);
    EXPECT_EQ(missions().findCommingGrid(1, 3).source, (Coordina{0, 2}));

    mission.setStatusMatrix(0, 2, GridStatus::Clearing);
    // An item that is busy clearing is no source. The cell below it waits, while (1,3) turns from
    // its left side to its right.
    EXPECT_EQ(missions().findCommingGrid(0, 3).kind, None);
    EXPECT_EQ(missions().findCommingGrid(1, 3).source, (Coordina{2, 2}));

    mission.setMissionMatrix(0, 2, GridCode::empty);
    EXPECT_EQ(missions().findCommingGrid(0, 3).source, (Coordina{0, 0}));
}

} // namespace
