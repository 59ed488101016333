// The shuffle, the ways in which a mission ends, and a player who does everything at once.

#include "Config.h"
#include "engine/util/MRandom.h"
#include "engine/util/TimeTween.h"
#include "game/data/MissionDataHelper.h"
#include "game/data/StatusLogic.h"
#include "game/grid/ItemGrid.h"
#include "game/main/UIManager.h"
#include "runtime/armature/Armature.h"
#include "tests/support/Board.h"
#include "tests/support/Finger.h"

#include <optional>
#include <random>

using namespace test;
using enum GameManager::GameStatus;

namespace {

constexpr GridType O = GridCode::squareBomb;

class BoardEnd : public BoardTest {
protected:
    /// The statuses that the mission goes through from now until it is in `last`.
    static std::vector<int> statusesUntil(GameManager::GameStatus last) {
        // A status is noted when it differs from the last one noted, so the list begins with the
        // present status. If `last` does not come within the limit of 120, the list ends without
        // it, and the comparison in the test shows where the mission stopped.
        std::vector<int> seen;
        runUntil(
            [&] {
                if (seen.empty() || seen.back() != game().getGameStatus())
                    seen.push_back(game().getGameStatus());
                return seen.back() == last;
            },
            120);
        return seen;
    }
};

using BoardShuffle = BoardEnd;

TEST_F(BoardShuffle, ABoardWithoutAMoveIsDealtAnewAfterThePraise) {
    // The line of ten lets the thirties fall into a cascade, and the purple animals are left too far apart.
    play({{{40, 50, 40, -1, -1},
           {50, 30, 30, -1, -1},
           {10, 10, 30, 10, 20},
           {-1, -1, -1, -1, -1},
           {10, 30, 40, 10, 50},
           {40, 53, 10, 30, 24}}});
    // The drag makes the third row 10 10 10 30 20. When the tens are gone, 50, 30 and 30 fall in
    // beside the 30, and the thirties clear as well.
    drag({2, 2}, {3, 2});
    EXPECT_EQ(statusesUntil(STATUS_SHUFFLE),
              (std::vector<int>{STATUS_IDLE, STATUS_AUTO_MATCH_REWARD, STATUS_SHUFFLE}));
    EXPECT_FALSE(game().usePayItem(GridCode::inGameClip));
    // The end of the praise does not hand the board back in the middle of the deal.
    runUntil([] { return !UIManager::shared()->isTouchForbidden(); }, 20);
    EXPECT_EQ(game().getGameStatus(), STATUS_IDLE);
    EXPECT_EQ(disorder(), "");
    settle();
    EXPECT_FALSE(mission().checkEliminate().empty());
    // The deal moves animals and makes none, so the three tens left below the holes are still
    // three. The 53 and the 24 keep their places.
    EXPECT_EQ(countOf(10), 3);
    EXPECT_EQ(codeAt({1, 5}), 53);
    EXPECT_EQ(codeAt({4, 5}), 24);
}

TEST_F(BoardShuffle, AnIdlePlayerIsShownAMoveOrElseAPowerUp) {
    const std::pair<Rows, Coordina> hints[] = {{{{10, 10, 20, 10, O}}, {3, 0}},
                                               {{{10, 30, 20, 10, O}}, {4, 0}}};
    for (const auto& [grid, hinted] : hints) {
        play({grid});
        const auto stirs = [](Coordina cell) {
            return board().getItemGrid(cell)->getItem()->actionCount() > 0;
        };
        // The item has to be at rest first, or a movement left from the opening would pass for the
        // hint. The first grid hints at the 10 that would move; the second has no move and hints
        // at the bomb.
        ASSERT_TRUE(runUntil([&] { return !stirs(hinted); }));
        ASSERT_TRUE(runUntil([&] { return stirs(hinted); }));
        EXPECT_FALSE(stirs({2, 0}));
        EXPECT_EQ(codes(), grid);
    }
}

TEST_F(BoardShuffle, ALevelWithoutAMoveIsDealtAnewByTheHintAndEndsWhenNoDealHelps) {
    constexpr GridType H = -1;
    // Each colour occurs twice, so no order of the six animals makes a line of three, and the
    // shuffle has to fail.
    start({{{10, 20, 30}, {H, H, H}, {H, H, H}, {H, H, H}, {H, H, H}, {H, H, H}, {20, 30, 10}}});
    // Not as soon as the opening is over, but when the idle player's hint finds nothing to show.
    ASSERT_TRUE(runUntil([] { return !UIManager::shared()->isTouchForbidden(); }));
    EXPECT_EQ(game().getGameStatus(), STATUS_IDLE);
    EXPECT_FALSE(reaches(STATUS_SHUFFLE, 2));
    EXPECT_EQ(statusesUntil(STATUS_LEAVING),
              (std::vector<int>{STATUS_IDLE, STATUS_SHUFFLE, STATUS_SHUFFLE_FAILED, STATUS_LEAVING}));
    EXPECT_EQ(mission().getTaskState(), Mission::TaskState::NotMet);
}

TEST_F(BoardShuffle, ALevelThatItsOpeningLeavesWithoutAMoveIsDealtAnewAfterThePraise) {
    // The line clears while the opening falls, and what falls in matches nothing.
    tune("PROMPT_GAP", 60);
    // With the hint put off to 60, a shuffle within the limit of 10 below cannot come from it.
    start({{{10, 10, 10}, {20, 30, 40}}});
    ASSERT_TRUE(reaches(STATUS_AUTO_MATCH_REWARD));
    // Once the opening is over, and not when the idle player's hint finds nothing.
    EXPECT_TRUE(reaches(STATUS_SHUFFLE, 10));
}

TEST_F(BoardShuffle, APowerUpThatLeavesGapsUnderLeavesIsDealtAnewWhenTheHintFindsNoMove) {
    // Nothing falls through leaves, so the rocket's row stays empty and no item arrives to look for a move.
    constexpr GridType L = GridCode::greenLeaf;
    play({.grid = {{L, L, L, L}, {10, 20, GridCode::rowRocket, 30}}, .goals = "[[40, 9]]"});
    tap({2, 1});
    ASSERT_TRUE(runUntil([] { return mission().getStatusIsStatic() && countOf(GridCode::rowRocket) == 0; }));
    // The board has no move to wait for.
    EXPECT_FALSE(runUntil([] { return board().isWaitingForPlayer(); }, 2));
    // With the 2 spent above, this waits until PROMPT_GAP - 1 after the board came to rest, and
    // the next line until PROMPT_GAP + 1. The shuffle has to fall between the two, when the hint
    // is due.
    EXPECT_FALSE(reaches(STATUS_SHUFFLE, ConfigGrid{}.PROMPT_GAP - 3));
    EXPECT_TRUE(reaches(STATUS_SHUFFLE, 2));
}

TEST_F(BoardShuffle, APowerUpThatMeetsTheGoalsWinsBeforeTheBoardLooksForAMove) {
    // The goal item is still on its way to the bar when the board has settled without a move.
    constexpr GridType L = GridCode::greenLeaf;
    play({.grid = {{L, L, L, L}, {10, 20, GridCode::rowRocket, 30}}, .goals = "[[20, 1]]"});
    tap({2, 1});
    EXPECT_EQ(statusesUntil(STATUS_WON),
              (std::vector<int>{STATUS_IDLE, STATUS_LEVEL_END, STATUS_POWER_UP_CLEAN, STATUS_GRAND_FINALE,
                                STATUS_GRAND_FINALE_DONE, STATUS_WON}));
}

TEST_F(BoardShuffle, AMatchThatMeetsTheGoalsWinsThoughItLeavesNoMoveThatADealCouldMend) {
    // What falls in matches nothing, and no colour is left three times for a deal to line up.
    play({.grid = {{10, 10, 20, 10}, {20, 30, 40, 30}}, .goals = "[[10, 3]]"});
    drag({3, 0}, {2, 0});
    EXPECT_EQ(statusesUntil(STATUS_WON),
              (std::vector<int>{STATUS_IDLE, STATUS_LEVEL_END, STATUS_POWER_UP_CLEAN, STATUS_GRAND_FINALE,
                                STATUS_GRAND_FINALE_DONE, STATUS_WON}));
}

TEST_F(BoardShuffle, GoalsThatACascadeMeetsWinThoughNoDealCouldMendWhatItLeaves) {
    struct Case {
        const char* when;
        Rows grid;
        std::optional<std::pair<Coordina, Coordina>> move;
    };
    const Case cases[] = {
        // The line clears while the opening falls, and one animal of each colour is left.
        {"in the opening", {{10, 10, 10}, {20, 30, 40}}, std::nullopt},
        // The line of ten lets the thirties fall into a line, and no colour is left three times.
        {"after a move",
         {{30, 40, 50, 20}, {10, 10, 60, 10}, {30, 20, 40, 50}, {30, 60, 10, 30}},
         std::pair{Coordina{2, 1}, Coordina{3, 1}}},
    };
    for (const Case& each : cases) {
        const LevelText level{.grid = each.grid, .goals = "[[10, 3]]"};
        if (each.move) {
            play(level);
            // In the second case the drag makes the second row 10 10 10 60. The 30 above its left
            // end then drops onto the two below it, and that column clears.
            drag(each.move->first, each.move->second);
        } else {
            start(level);
        }
        bool touchAfterTheEnd = false;
        runUntil(
            [&] {
                const auto status = game().getGameStatus();
                // Relies on the order of the statuses: from STATUS_LEVEL_END on, touch has to stay
                // locked until STATUS_LEAVING. The |= keeps a single open moment on record until
                // the case is over.
                touchAfterTheEnd |= status >= STATUS_LEVEL_END && status != STATUS_LEAVING &&
                                    !UIManager::shared()->isTouchForbidden();
                return status == STATUS_WON || status == STATUS_LEAVING;
            },
            60);
        EXPECT_EQ(game().getGameStatus(), STATUS_WON) << each.when;
        EXPECT_FALSE(touchAfterTheEnd) << each.when;
    }
}

TEST_F(BoardEnd, TheLastMoveWinsWhenItsItemsArrive) {
    std::vector<bool> heard;
    game().setIsMissionCompleteListener([&](unsigned, bool complete) { heard.push_back(complete); });
    play({.grid = {{10, 10, 20, 10}}, .moves = 1, .goals = "[[10, 3]]"});
    drag({3, 0}, {2, 0});
    // No move is left over, so STATUS_GRAND_FINALE is missing and the win follows the power-ups
    // directly.
    EXPECT_EQ(
        statusesUntil(STATUS_LEAVING),
        (std::vector<int>{STATUS_IDLE, STATUS_LEVEL_END, STATUS_POWER_UP_CLEAN, STATUS_WON, STATUS_LEAVING}));
    EXPECT_EQ(mission().getTaskState(), Mission::TaskState::Met);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(BoardEnd, PowerUpsThatAreLeftFireAndCanStillWin) {
    play({.grid = {{10, 10, 20, 10, -4, -5}}, .moves = 1, .goals = "[[20, 1]]"});
    // The match takes the three tens but not the 20, which lands beside the -4. The goal is still
    // open when the power-ups fire after the last move.
    drag({3, 0}, {2, 0});
    ASSERT_TRUE(reaches(STATUS_WON));
    EXPECT_EQ(countOf(-4) + countOf(-5), 0);
}

TEST_F(BoardEnd, WithoutMovesOrGoalsMoreMovesAreOffered) {
    // Beyond the hole, 30 30 40 30 still offers a move, so the board can go on without a deal once
    // the five moves are added.
    play({.grid = {{10, 10, 20, 10, -1, 30, 30, 40, 30}}, .moves = 1});
    drag({3, 0}, {2, 0});
    ASSERT_TRUE(reaches(STATUS_ADD_STEP_OFFER));
    EXPECT_FALSE(game().getIsMissionComplete());
    EXPECT_FALSE(UIManager::shared()->isTouchForbidden());

    MissionManager::sharedManager()->addStep(5);
    settle();
    EXPECT_EQ(mission().getLimitStepNum(), 5);
}

TEST_F(BoardEnd, MovesThatLandAfterTheLastMoveWasTakenHandTheBoardBack) {
    // As the stars of the extra-moves booster do when the player was quicker than they were.
    play({.grid = {{10, 10, 20, 10, 30, 40}, {20, 30, 20, 20, 40, 50}}, .moves = 1, .goals = "[[50, 99]]"});
    drag({3, 0}, {2, 0});
    ASSERT_TRUE(reaches(STATUS_LEVEL_END));
    MissionManager::sharedManager()->getDataHelper()->addLimitStep(2);
    EXPECT_EQ(statusesUntil(STATUS_IDLE),
              (std::vector<int>{STATUS_LEVEL_END, STATUS_POWER_UP_CLEAN, STATUS_IDLE}));
    settle();
    EXPECT_EQ(mission().getLimitStepNum(), 2);
    EXPECT_FALSE(game().getIsMissionComplete());
}

TEST_F(BoardEnd, MovesBoughtDuringAShuffleOrAfterTheWinInterruptNeither) {
    start({{{10, 30, 40, 10, 50}, {40, 53, 10, 30, 24}}});
    ASSERT_TRUE(reaches(STATUS_SHUFFLE));
    MissionManager::sharedManager()->addStep(5);
    // The deal is still running, so the new moves are counted but must not unlock touch before it
    // is over.
    EXPECT_TRUE(UIManager::shared()->isTouchForbidden());
    settle();
    EXPECT_EQ(mission().getLimitStepNum(), 15);

    start({.grid = {{10, 20, 30}}, .moves = 2, .goals = "[]"});
    ASSERT_TRUE(reaches(STATUS_WON));
    MissionManager::sharedManager()->addStep(1);
    EXPECT_TRUE(reaches(STATUS_LEAVING));
}

TEST_F(BoardEnd, MovesThatChangeUnderTheWinBannerLeaveWhatFollowsIt) {
    struct Case {
        int moves, movesDuringBanner;
        std::vector<int> statuses;
    };
    // Whether the bonus run follows is settled when the win is known. With 0 moves then and 2
    // later it is left out and the 2 remain; with 2 then and 0 later it still runs and the count
    // stays 0.
    const Case cases[] = {
        {0, 2, {STATUS_POWER_UP_CLEAN, STATUS_WON, STATUS_LEAVING}},
        {2,
         0,
         {STATUS_POWER_UP_CLEAN, STATUS_GRAND_FINALE, STATUS_GRAND_FINALE_DONE, STATUS_WON, STATUS_LEAVING}},
    };
    for (const Case& each : cases) {
        start({.grid = {{10, 20, 30}}, .moves = each.moves, .goals = "[]"});
        ASSERT_TRUE(runUntil([] { return game().getIsMissionComplete(); }));
        MissionManager::sharedManager()->getDataHelper()->setLimitStep(each.movesDuringBanner);
        EXPECT_EQ(statusesUntil(STATUS_LEAVING), each.statuses);
        EXPECT_EQ(mission().getLimitStepNum(), each.movesDuringBanner);
    }
}

TEST_F(BoardEnd, TheBonusRunSpendsEveryMoveWhateverItsColumnsHold) {
    struct Case {
        Rows grid;
        int moves, score;
    };
    // A move takes one column, starting at the left, and an animal hit scores 60. In the first
    // case two moves on columns of two hit four animals, which gives 240. A column of holes uses
    // up its move for nothing, so in the third case it is the seventh move that reaches the 10.
    const Case cases[] = {
        {{{10, 20, 30}, {40, 50, 10}}, 2, 4 * 60},
        {{{-1, 20, 30}}, 1, 0},
        {{{-1, -1, -1, -1, -1, -1, 10}}, 7, 60},
        {{{10, -1, -1, -1, -1, -1, -1}}, 6, 60},
    };
    for (const Case& each : cases) {
        start({.grid = each.grid, .moves = each.moves, .goals = "[]"});
        EXPECT_EQ(statusesUntil(STATUS_LEAVING),
                  (std::vector<int>{STATUS_IDLE, STATUS_LEVEL_END, STATUS_POWER_UP_CLEAN, STATUS_GRAND_FINALE,
                                    STATUS_GRAND_FINALE_DONE, STATUS_WON, STATUS_LEAVING}));
        EXPECT_EQ(mission().getLimitStepNum(), 0);
        EXPECT_EQ(mission().getScore(), each.score);
    }

    start({.grid = {{10, 20}, {30, -40}}, .moves = 9, .goals = "[]"});
    ASSERT_TRUE(reaches(STATUS_LEAVING, 60));
    EXPECT_EQ(mission().getLimitStepNum(), 0);
}

TEST_F(BoardEnd, AStoneLeavingTheBoardAtAQuitStillCountsButNothingElseHappens) {
    // A stone on the bottom row leaves the board at the first check.
    start({.grid = {{10, 20, 30}, {-60, 40, O}}, .goals = "[[-60, 5]]"});
    // A status that is not static shows that the stone is on its way out. A quit before that would
    // find nothing under way to finish.
    ASSERT_TRUE(runUntil([] { return !mission().getStatusIsStatic(); }));
    board().setForceQuit(true);
    const auto status = game().getGameStatus();
    runFor(5);
    EXPECT_EQ(codeAt({0, 1}), GridCode::empty);
    EXPECT_EQ(board().getItemGrid({0, 1}), nullptr);
    EXPECT_EQ(collected(-60), 1);
    EXPECT_EQ(game().getGameStatus(), status);
    // The gap at (0,1) stays the only one: the 10 above does not fall into it, since the quit
    // stops what would follow.
    EXPECT_EQ(countOf(GridCode::empty), 1);
}

TEST_F(BoardEnd, NothingHappensAfterAQuitOrCarriesOverIntoTheNextMission) {
    const LevelText level{.grid = {{10, 10, 20, 10}, {O, O, 10, O}}, .moves = 3, .goals = "[[10, 4]]"};
    // Quits at twenty moments from 0.1 to 13.4, to cut the mission short at different stages of
    // the match and of its end. Each round first checks that grid and score bear no trace of the
    // round before.
    for (float quitAfter = 0.1f; quitAfter < 14; quitAfter += 0.7f) {
        play(level);
        EXPECT_EQ(codes(), level.grid);
        EXPECT_EQ(mission().getScore(), 0);
        drag({2, 1}, {2, 0});
        runFor(quitAfter);
        game().exitGame();

        const auto state = [] {
            return std::tuple(game().getGameStatus(), mission().getScore(), mission().getLimitStepNum(),
                              mission().getTaskState());
        };
        // The state is taken after this change, so a second exitGame that set the task state
        // again, or a late call that scored or spent a move, would show up as a difference.
        mission().setTaskState(Mission::TaskState::Abandoned);
        const auto atQuit = state();
        game().exitGame();
        runFor(0.3f);
        EXPECT_EQ(state(), atQuit) << quitAfter;
        EXPECT_FALSE(UIManager::shared()->isTouchForbidden()) << quitAfter;
    }

    // The call is still pending when the next mission starts. Starting has to drop it, or it
    // reports the failure itself when its time is up.
    TimeTween::getInstance()->delayedCall(1, [] { ADD_FAILURE() << "a call outlived its mission"; });
    play(level);
}

/// Drags, taps and spends boosters with two fingers without ever waiting, on a level that has everything.
class BoardMonkey : public BoardTest, public testing::WithParamInterface<int> {
protected:
    int below(int limit) { return static_cast<int>(dice() % limit); }
    Coordina anyCell() { return mission().cells()[below(static_cast<int>(mission().cells().size()))]; }

    // The hint names the cells of a line but not the way to move, so each cell is tried against
    // its four neighbours. The partner lies against the direction, because changeMatrix takes the
    // way in which the partner's item travels: with Down it is the cell above.
    static void followHint() {
        for (const Coordina cell : mission().checkEliminate())
            for (const DIRECTION side : {DIRECTION::Down, DIRECTION::Up, DIRECTION::Right, DIRECTION::Left}) {
                const Coordina partner = cell - Towards::direction(side);
                if (!StatusLogic::getMoveEnable(codeAt(cell)) || !StatusLogic::getMoveEnable(codeAt(partner)))
                    continue;
                mission().changeMatrix(cell.col, cell.row, side);
                const bool matches = mission().checkMissionClear();
                // The trial swap is undone before the drag, because the drag has to make the same
                // move by touch, from the grid as the board shows it.
                mission().changeMatrix(cell.col, cell.row, side);
                if (matches) return drag(cell, partner);
            }
    }

    // Down, move and up are separate choices, so a finger may rise that was not down, or stay down
    // through other actions. Two cases of eight follow the hint, which keeps matches coming, and a
    // booster is tried in one of 32 actions on average.
    void fidget() {
        static constexpr GridType boosters[] = {-1001, -1010, -1011, -1012, -1013,
                                                -1020, -1021, -1022, -1023};
        const int hand = below(2);
        const Coordina cell = anyCell();
        const Coordina step = Towards::direction(static_cast<DIRECTION>(below(4)));
        switch (below(8)) {
        case 0:
            if (below(4) == 0) useBooster(boosters[below(std::size(boosters))]);
            break;
        case 1: finger::down(at(cell), hand); break;
        case 2: finger::move(at(cell), hand); break;
        case 3: finger::up(at(cell + step), hand); break;
        case 4:
            for (const Coordina powerUp : mission().checkHasPowerUp()) tap(powerUp);
            break;
        case 5: drag(cell, cell + step); break;
        default: followHint();
        }
    }

    // Seeded from the test's parameter, as MRandom is, so the choices of a run follow from its
    // number.
    std::minstd_rand dice{static_cast<unsigned>(GetParam())};
};

TEST_P(BoardMonkey, AlwaysGetsTheBoardBackInOrder) {
    MRandom::setSeed(GetParam());
    // The seeds 1 to 6 mix the settings: 2, 4 and 6 play with the boss, 3 and 6 with the changed
    // drop delay, so 6 has both and 1 and 5 have neither.
    const bool withBoss = GetParam() % 2 == 0;
    const int B = withBoss ? -110 : -10;
    if (GetParam() % 3 == 0) tune("CHECK_DROP_DEALY_TIME", 0.52);
    start({.grid = {{-1, 10, 20, 30, 40, 10, -1},
                    {20, 33, -60, 10, 25, 20, 30},
                    {30, 40, -1, -31, -51, -40, 10},
                    {10, -11, 20, B, B, 30, 40},
                    {20, 30, 14, B, B, -22, 20},
                    {-7, 10, 40, 20, -50, 10, -6},
                    {30, 21, -1, 10, 30, 40, 20}},
           .floors = Rows(7, {0, 1, 2, 2, 2, 1, 0}),
           .mode = withBoss ? 3 : 1,
           .moves = 20,
           .goals = "[[10, 150], [-40, 9], [1, 9], [-30, 9]]",
           .refill = R"({"10": [0.2, 0], "20": [0.2, 0], "30": [0.2, 0], "40": [0.2, 0], "50": [0.1, 0],
                         "-60": [0.02, 0], "-31": [0.02, 0], "-52": [0.02, 0], "-21": [0.02, 0]})",
           .boss = R"({"id": -110, "hp": 500, "addStep": 2, "addNum": 3,
                       "addData": {"22": [0.3, 0], "35": [0.3, 0], "-11": [0.2, 0], "-40": [0.2, 0]}})"});

    const auto isOver = [] {
        return game().getGameStatus() == STATUS_ADD_STEP_OFFER || board().getForceQuit();
    };
    for (int round = 0; round < 40 && !isOver(); ++round) {
        for (int action = 0; action < 40 && !isOver(); ++action) {
            fidget();
            // Up to 19 frames pass between two actions, each from 0 to 0.055 long, so several
            // actions can fall into one frame and some frames bring no time at all.
            for (int frames = below(20); frames > 0; --frames)
                rt::Director::shared().step(0.005f * below(12));
        }
        // After forty actions the input stops, and the board has to come to rest by itself; a
        // mission still at work after 120 counts as hung.
        ASSERT_TRUE(runUntil([&] { return isOver() || board().isWaitingForPlayer(); }, 120))
            << "hangs in status " << game().getGameStatus() << " with " << testing::PrintToString(codes());
        if (isOver()) break;
        ASSERT_EQ(disorder(), "") << testing::PrintToString(codes());
    }
    // Forty rounds have to be enough to use up the twenty moves or to end the mission before that.
    EXPECT_TRUE(isOver()) << mission().getLimitStepNum() << " moves left";
}

INSTANTIATE_TEST_SUITE_P(Seeds, BoardMonkey, testing::Range(1, 7));

} // namespace
