// Making and firing power-ups, and the boosters.

#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "engine/util/GrayHelper.h"
#include "game/main/UIManager.h"
#include "tests/support/Board.h"
#include "tests/support/Finger.h"
#include "tests/support/Pixels.h"

using namespace test;

namespace {

constexpr GridType O = GridCode::squareBomb; ///< Padding that nothing touches.
constexpr GridType X = -22;                  ///< What falls in.

/// Five by five animals without a line, and a bomb in a column of its own that keeps shuffles away.
Rows field() {
    Rows grid(5);
    for (int row = 0; row < 5; ++row) {
        // Row 0 reads 10 20 30 40 50 and row 1 reads 30 40 50 10 20, each row being shifted by two
        // colours from the one above. So no two neighbours are equal, along a row or down a
        // column.
        for (int col = 0; col < 5; ++col) grid[row].push_back(10 * (1 + (col + 2 * row) % 5));
        // The sixth column holds a bomb at the top and gaps below it, so it adds nothing to the
        // cells a blast can clear.
        grid[row].push_back(row == 0 ? O : GridCode::none);
    }
    return grid;
}

int held(GridType booster) {
    return Application::shared()->getUserData()->getBoosterNumber(booster);
}

using BoardPowerUps = BoardTest;

// Four in a line score 80 and five score 130. In the first case the 10 from below fills the third
// place of the row, and the row of four leaves a column rocket; lines lying the other way leave
// row rockets. In the last case the swap completes three along the row and three down the column,
// five animals in all, which makes the cross.
TEST_F(BoardPowerUps, TheShapeOfAMatchMakesItsRocket) {
    struct Case {
        Rows grid;
        Coordina from, to;
        GridType rocket;
        int score;
    };
    const Case cases[] = {
        {{{10, 10, 20, 10}, {O, O, 10, O}}, {2, 1}, {2, 0}, GridCode::columnRocket, 80},
        {{{10, O}, {10, O}, {20, 10}, {10, O}}, {1, 2}, {0, 2}, GridCode::rowRocket, 80},
        {{{10, 10, 20, 10, 10}, {O, O, 10, O, O}}, {2, 1}, {2, 0}, GridCode::threeColumnRocket, 130},
        {{{10, O}, {10, O}, {20, 10}, {10, O}, {10, O}}, {1, 2}, {0, 2}, GridCode::threeRowRocket, 130},
        {{{O, O, 10, O}, {O, O, 10, O}, {10, 10, 20, 10}}, {3, 2}, {2, 2}, GridCode::crossRocket, 130},
    };
    for (const Case& each : cases) {
        // The goal of 99 makes the tens count as collected but lies far out of reach, so one match
        // cannot end the mission.
        play({.grid = each.grid, .goals = "[[10, 99]]"});
        // Counted before the move, because the match takes all of them, also the one whose cell
        // ends up with the rocket.
        const int animals = countOf(10);
        move(each.from, each.to);
        EXPECT_EQ(countOf(each.rocket), 1) << each.rocket;
        EXPECT_EQ(mission().getScore(), each.score);
        EXPECT_EQ(collected(10), animals);
        EXPECT_EQ(mission().getComboGridType(), 10);
    }

    // The same four in a row as in the first case, which now must leave no rocket.
    tune("switch4Fusion", 201);
    play({cases[0].grid});
    move(cases[0].from, cases[0].to);
    EXPECT_EQ(countOf(GridCode::columnRocket), 0);
}

TEST_F(BoardPowerUps, OneColourOnMovesRunningMakesBombs) {
    constexpr GridType R = GridCode::rowRocket;
    const std::vector<int> red{20, 20, R, 20};
    const std::vector<int> blue{50, 50, R, 50};
    const std::vector<int> gap(4, R);
    // The rows are matched from the top down. A match moves just what lies above it, so the rows
    // still to come stay where the coordinates expect them.
    play({{red, gap, red, gap, red, gap, blue}});
    const auto matchRow = [](int row) { move({3, row}, {2, row}); };

    matchRow(0);
    EXPECT_EQ(countOf(GridCode::squareBomb), 0);
    // The second red match in a row leaves a square bomb where the animal was dragged to, and the
    // third a diamond bomb.
    matchRow(2);
    EXPECT_EQ(codeAt({2, 2}), GridCode::squareBomb);
    matchRow(4);
    EXPECT_EQ(codeAt({2, 4}), GridCode::diamondBomb);
    // Another colour breaks the run: the count starts again at 1 and the combo's colour becomes
    // 50.
    matchRow(6);
    EXPECT_EQ(mission().getComboCount(), 1u);
    EXPECT_EQ(mission().getComboGridType(), 50);
}

TEST_F(BoardPowerUps, ATapFiresEachOverItsCellsForFree) {
    tune("switchAutoMatchEffect", 0);
    const std::pair<GridType, int> reaches[] = {{-2, 8}, {-3, 12}, {-4, 4}, {-5, 4},
                                                {-6, 8}, {-7, 14}, {-8, 14}};
    for (const auto& [powerUp, cells] : reaches) {
        Rows grid = field();
        grid[2][2] = powerUp;
        play({grid});
        tap({2, 2});
        settle();
        // A reach of 12 cells must score 360. A cell too many or too few shows here, as 30 points
        // are given for each.
        EXPECT_EQ(mission().getScore(), 30 * cells) << powerUp;
        EXPECT_NE(codeAt({2, 2}), powerUp);
        EXPECT_EQ(codeAt({5, 0}), O);
        // A swap that matches would leave 9 moves of the 10; firing by a tap leaves them
        // untouched.
        EXPECT_EQ(mission().getLimitStepNum(), 10);
    }
}

TEST_F(BoardPowerUps, OneThatReachesNothingIsReplacedAllTheSame) {
    for (const GridType powerUp : {-2, -4, -7}) {
        // The only neighbour is a bomb that no blast touches, so the power-up has nothing to
        // clear. Its own cell must still be emptied and refilled, or it would stay on the board
        // after being fired.
        play({{{powerUp, O}}});
        tap({0, 0});
        settle();
        EXPECT_EQ(codes(), (Rows{{X, O}}));
    }
}

using BoardBoosters = BoardTest;

TEST_F(BoardBoosters, AnAimedOneIsPaidForAtTheTapAndClearsItsCells) {
    struct Case {
        GridType booster;
        int cleared, score;
    };
    // The three rockets hit the eight cells around the target twice.
    const Case cases[] = {{GridCode::inGameClip, 1, 0},
                          {GridCode::inGameNets, 5, 0},
                          {GridCode::inGameRocketCross, 9, 270},
                          {GridCode::preGameRegisteringBomb, 9, 270},
                          {GridCode::inGameRocketThree, 21, 29 * 30}};
    for (const auto& [booster, cleared, score] : cases) {
        play({field()});
        useBooster(booster);
        // Cell (5, 3) is one of the gaps in the last column. A tap there must neither fire the
        // booster nor put it away, so it is still the pay item when the real target is tapped.
        tap({5, 3});
        EXPECT_EQ(board().getPayItem(), booster);
        tap({2, 2});
        settle();
        // What falls in is X, so counting X gives the number of cells cleared. The score can be
        // higher than 30 for each of them: the three rockets clear 21 cells but make 21 + 8 = 29
        // hits, which is 870 points.
        EXPECT_EQ(countOf(X), cleared) << booster;
        EXPECT_EQ(mission().getScore(), score) << booster;
        EXPECT_EQ(held(booster), 0);
    }
}

TEST_F(BoardBoosters, ThoseForTheWholeBoardActOnTheirKindOnly) {
    // From the row 13, 21, 35, 44, -31, -20 the shears change 13 and 21, the sun 35 and 44, and
    // the wand -31 and -20. The -20 has no layer left to lose, so it is cleared and X takes its
    // place.
    const std::pair<GridType, std::vector<int>> outcomes[] = {
        {GridCode::inGameShears, {10, 20, 35, 44, -31, -20, O}},
        {GridCode::inGameSun, {13, 21, 30, 40, -31, -20, O}},
        {GridCode::inGameMagicWand, {13, 21, 35, 44, -30, X, O}},
    };
    for (const auto& [booster, after] : outcomes) {
        play({.grid = {{13, 21, 35, 44, -31, -20, O}}, .goals = "[[-31, 9]]"});
        useBooster(booster);
        EXPECT_TRUE(UIManager::shared()->isTouchForbidden());
        // While one booster is at work a second is refused. This has to be asked before the board
        // settles.
        EXPECT_FALSE(game().usePayItem(GridCode::inGameClip));
        settle();
        EXPECT_EQ(codes(), Rows{after});
        EXPECT_EQ(held(booster), 0);
    }
}

TEST_F(BoardBoosters, TheBrushPaintsPlainAnimalsInTheCombosColour) {
    // Of these, 10 and 30 take the colour 20, while 60 and 41 keep theirs. Those two also stand
    // between the new twenties, so no line of three forms and changes the result.
    play({{{10, 60, 30, 41, 20, O}}});
    mission().setComboGridType(20);
    useBooster(GridCode::inGameBrush);
    settle();
    EXPECT_EQ(codes(), (Rows{{20, 60, 20, 41, 20, O}}));
}

TEST_F(BoardBoosters, OneWithNothingToDoIsGivenBack) {
    play({{{10, O}}});
    // A lone plain animal and a bomb give these three nothing to act on. The count must be back at
    // 1 and the board ready at once, without settling first.
    for (const GridType booster : {GridCode::inGameShears, GridCode::inGameSun, GridCode::inGameMagicWand}) {
        useBooster(booster);
        EXPECT_EQ(held(booster), 1);
        EXPECT_TRUE(board().isWaitingForPlayer());
    }
    // Cell (1, 0) holds the bomb, which an aimed booster cannot clear either.
    useBooster(GridCode::inGameNets, {1, 0});
    EXPECT_EQ(held(GridCode::inGameNets), 1);
    useBooster(GridCode::inGameClip, {1, 0});
    settle();
    EXPECT_EQ(codes(), (Rows{{10, O}}));
}

TEST_F(BoardBoosters, AButtonIsGreyWhileTheBoardHasNoWorkForIt) {
    openContext();
    Application::shared()->getUserData()->setScore(1, 100, {});
    play({.grid = {{13, -20, O, 30, 30, 40, 30}}, .boosters = "[22, 21, 23]"});
    const auto greyButtons = [] {
        // A lambda cannot name itself, so it is handed itself as the first argument to walk down
        // the tree. One node drawn with the grey shader anywhere in a panel makes the button count
        // as grey.
        const auto isGrey = [](const auto& self, const rt::Node& node) -> bool {
            return node.program() == GrayHelper::getGrayShaderProgram() ||
                   std::ranges::any_of(node.children(),
                                       [&](const rt::Node* child) { return self(self, *child); });
        };
        std::vector<int> slots;
        for (const int slot : {1, 2, 3})
            if (isGrey(isGrey, *game().getLayer()->require<rt::Node>(rt::format("booster%d_panel", slot))))
                slots.push_back(slot);
        return slots;
    };
    EXPECT_EQ(greyButtons(), std::vector{3});

    // The shears turn the lone 13 into 10, so nothing is left for them to cut. Slot 1 goes grey
    // once the match of thirties below has made items fall.
    useBooster(GridCode::inGameShears);
    settle();
    // The board looks at them again when items have fallen.
    move({6, 0}, {5, 0});
    EXPECT_EQ(greyButtons(), (std::vector{1, 3}));
}

TEST_F(BoardBoosters, NoneLeavesTheBoardDeafToTouches) {
    const std::function<void()> mishaps[] = {
        [] { EXPECT_FALSE(game().usePayItem(-1014)); },
        [] { EXPECT_TRUE(game().usePayItem(GridCode::inGameBrush)); }, // The player has none.
        [] { useBooster(GridCode::preGameAddStep); },
        [] {
            // The finger goes down on the board and comes up at row 3, outside the single row
            // there is, with the booster still waiting for its target.
            useBooster(GridCode::preGameRegisteringBomb);
            finger::down(at({5, 0}));
            finger::up(at({5, 3}));
        },
    };
    for (const auto& mishap : mishaps) {
        play({{{10, 10, 20, 10, O, O}}});
        mishap();
        settle();
        // The match can clear the tens only if the board took this touch, which is what each
        // mishap must leave intact.
        move({3, 0}, {2, 0});
        EXPECT_EQ(countOf(10), 0);
    }
}

TEST_F(BoardBoosters, PreGameOnesAreSpentAndPlacedDuringTheOpening) {
    Application::shared()->getUserData()->setBoosterNumber(GridCode::preGameRandomBomb, 1);
    // The boosters are queued before the level starts and released half a second into its opening.
    // Between them they must leave two diamond bombs and one cross rocket, and the random bomb the
    // player owned is used up.
    for (const GridType booster : {-1031, -1032, -1010})
        MissionManager::sharedManager()->addFrontBooster(booster);
    start({field()});
    runFor(0.5f);
    game().releaseAllFrontBooster();
    settle();
    EXPECT_EQ(countOf(GridCode::diamondBomb), 2);
    EXPECT_EQ(countOf(GridCode::crossRocket), 1);
    EXPECT_EQ(held(GridCode::preGameRandomBomb), 0);
    EXPECT_TRUE(MissionManager::sharedManager()->getFrontBoosterList().empty());
}

} // namespace
