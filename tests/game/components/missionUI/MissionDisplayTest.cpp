// The heads-up display over a real board, and the two panels that open and prolong a mission.

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "engine/app/UserData.h"
#include "engine/fontfactory/FontNode.h"
#include "engine/util/GameSound.h"
#include "engine/util/SoundHelper.h"
#include "game/components/goal/GoalPanel.h"
#include "game/components/missionUI/GameBoosterUI.h"
#include "game/components/missionUI/MissionController.h"
#include "game/components/panel/PanelManager.h"
#include "game/data/MissionDataHelper.h"
#include "game/gameui/panel/AddStepPanel.h"
#include "game/main/MissionManager.h"
#include "game/main/UIManager.h"
#include "runtime/armature/Armature.h"
#include "runtime/audio/Audio.h"
#include "runtime/ui/LayoutReader.h"
#include "runtime/ui/Widget.h"
#include "tests/support/Board.h"
#include "tests/support/Finger.h"
#include "tests/support/Pixels.h"

#include <cmath>
#include <numbers>

using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// No two neighbours, across or down, are the same kind, so nothing matches by itself and the score
// moves when a test moves it.
const Rows calmGrid = {{10, 20, 10, 30}, {20, 10, 40, 50}, {30, 40, 50, 10}, {40, 50, 30, 20}};

class MissionDisplay : public BoardTest {
protected:
    static UserData& player() { return *Application::shared()->getUserData(); }
    static MissionDataHelper& data() { return *MissionManager::sharedManager()->getDataHelper(); }
    static PanelManager& panels() { return *PanelManager::sharePanelManager(); }

    // The result of find() is dereferenced at once, so the name must be in the scene.
    static rt::Node& node(const char* name) { return *rt::Director::shared().scene()->find(name); }
    // Looks for `name` inside `parent`, since a name such as light_img may occur in more than one
    // slot.
    static void press(const char* parent, const char* name) {
        finger::tap(node(parent).find(name)->worldPosition());
        runFor(0.5f);
    }

    // Joins the texts of the FontNodes below `root`, depth first and in the order of the children.
    // It does not look below a FontNode.
    static std::string textOn(const rt::Node& root) {
        if (const auto* drawn = dynamic_cast<const FontNode*>(&root)) return drawn->getText();
        std::string text;
        for (const rt::Node* child : root.children()) text += textOn(*child);
        return text;
    }

    static void enter(const LevelText& level) {
        play(level);
        runFor(2);
    }

    static void winLevels(int count) {
        for (int level = 1; level <= count; ++level) player().setScore(level, {100, 1}, false);
    }

    static int litStars() {
        int lit = 0;
        for (const char* socket : {"starBg1_img", "starBg2_img", "starBg3_img"})
            lit += node(socket).find("starfull")->isVisible();
        return lit;
    }
};

TEST_F(MissionDisplay, TheNeedleFollowsTheScoreAndLightsEachStarAtItsSum) {
    enter({.grid = calmGrid});
    // The level's star steps of 100 each add up to 100, 200 and 300. The marks are spread over 64
    // degrees starting at 33: the first is at 33 - 64 / 3 = 11.67, the second at 33 - 128 / 3 =
    // -9.67.
    EXPECT_NEAR(node("starBg1_panel").rotation(), 11.67, 0.01);
    EXPECT_NEAR(node("starBg2_panel").rotation(), -9.67, 0.01);

    // The needle starts at 213 and falls 66 degrees by a score of 300: 50 gives 213 - 66 * 50 /
    // 300 = 202, and 900 is held at the end, 147. When the score drops back to 0 the needle
    // returns, but the stars stay lit.
    const struct {
        int score;
        float angle;
        int stars;
    } steps[] = {{50, 202, 0}, {99, 191.22f, 0}, {100, 191, 1}, {250, 158, 2}, {900, 147, 3}, {0, 213, 3}};
    for (const auto& [score, angle, stars] : steps) {
        data().setScore(score);
        EXPECT_NEAR(node("panel1").rotation(), angle, 0.01) << score;
        EXPECT_EQ(litStars(), stars) << score;
        EXPECT_EQ(textOn(node("score_lbf")), std::to_string(score));
    }
}

TEST_F(MissionDisplay, TheGaugeIsFilledOnlyUpToTheNeedle) {
    enter({.grid = calmGrid});
    // Bearings run clockwise from straight up, with y growing upward, which is why the sine gives
    // x and the cosine y.
    const auto onArc = [](float degrees) {
        constexpr float radius = 266;
        const float bearing = degrees * std::numbers::pi_v<float> / 180;
        return node("panel1").worldPosition() + radius * rt::Vec2(std::sin(bearing), std::cos(bearing));
    };
    UIManager::shared()->getPanelLayer()->parent()->setVisible(false); // Its splash covers the board.
    const Picture empty = drawScene();
    data().setScore(50);
    const Picture half = drawScene();
    // Fifty points put the needle at 202, so the arc from 213 down to there is filled: 204 lies in
    // it, 200 beyond the needle.
    EXPECT_FALSE(near(half.at(onArc(204)), empty.at(onArc(204))));
    EXPECT_TRUE(near(half.at(onArc(200)), empty.at(onArc(200))));
}

TEST_F(MissionDisplay, StarScoresAndHitPointsOfZeroDivideNothing) {
    std::string level = LevelText{.grid = calmGrid, .mode = 3, .boss = R"({"id": -110, "hp": 0})"}.json();
    // 15 is the length of the text that is replaced. If the level were written with other steps,
    // find() would fail and replace() would throw.
    level.replace(level.find("[100, 100, 100]"), 15, "[0, 0, 0]");
    ASSERT_TRUE(MissionManager::sharedManager()->missionParseText(level, "zeros"));
    game().initGame();

    const LogCapture log;
    data().setScore(10);
    data().setBossHp(0);
    // With sums of zero the mark stays at its start of 33 and all three stars count as reached.
    // The boss's hit points must be logged as a plain zero, not as nan.
    EXPECT_EQ(node("starBg1_panel").rotation(), 33);
    EXPECT_EQ(litStars(), 3);
    EXPECT_TRUE(log.contains("boss hp: 0.000000"));
}

// A level file's step of -3e38 reads as the least int, and the sum of the steps must still be taken exactly.
TEST_F(MissionDisplay, AStarStepOfTheLeastIntIsPassedWithoutOverflow) {
    std::string level = LevelText{.grid = calmGrid}.json();
    level.replace(level.find("[100, 100, 100]"), 15, "[100, 100, -3e38]");
    ASSERT_TRUE(MissionManager::sharedManager()->missionParseText(level, "least"));
    game().initGame();

    // The first two sums are 100 and 200; the third falls far below zero, so 300 points have
    // passed them all.
    data().setScore(300);
    EXPECT_EQ(litStars(), 3);
}

TEST_F(MissionDisplay, FourGoalsShowAndNoneCountsBelowZero) {
    // Five goals meet four places. Five of item 10 against a goal of three show 0, not -2; the
    // goal for item 50 gets no place, so its position reads (0, 0).
    enter({.grid = calmGrid, .goals = "[[10, 3], [20, 5], [30, 5], [40, 5], [50, 5]]"});
    data().collectSomeItem(10, 5);
    data().collectSomeItem(20, 1);
    EXPECT_EQ(textOn(node("collect1_panel")), "0");
    EXPECT_EQ(textOn(node("collect2_panel")), "4");

    const MissionController& display = *MissionController::getInstance();
    EXPECT_EQ(display.getCollectItemPosition(40), node("collect4_panel").worldPosition());
    EXPECT_EQ(display.getCollectItemPosition(50), rt::Vec2(0, 0));
}

TEST_F(MissionDisplay, AFewGoalsKeepTheirPlacesInTheLayout) {
    enter({.grid = calmGrid, .goals = "[[10, 3], [20, 5]]"});
    const rt::Ref<rt::ui::Widget> layout = rt::ui::readLayout("missionUI.ExportJson");
    ASSERT_TRUE(layout);
    for (const char* place : {"collect1_panel", "collect2_panel", "collect3_panel", "collect4_panel"})
        EXPECT_EQ(node(place).position(), layout->find(place)->position()) << place;
    EXPECT_TRUE(node("collect2_panel").isVisible());
    EXPECT_FALSE(node("collect3_panel").isVisible());
}

TEST_F(MissionDisplay, AnUnknownModeIsReportedAtEachWiggle) {
    enter({.grid = calmGrid, .mode = 4});
    const LogCapture log;
    runFor(7.5f);
    EXPECT_TRUE(log.contains("unexpected mode"));
}

TEST_F(MissionDisplay, TheBossCountsDownAndMayLeaveWhileItDoes) {
    enter({.grid = calmGrid, .mode = 3, .boss = R"({"id": -110, "hp": 1000})"});
    data().setBossHp(500);
    // The shown number runs from 1000 to 500 in about half a second, so half-way it is near 750.
    // std::stoi stops at the slash of "750/1000".
    runFor(0.25f);
    EXPECT_NEAR(std::stoi(textOn(node("blood_lbf"))), 750, 40);
    runFor(0.4f);
    EXPECT_EQ(textOn(node("blood_lbf")), "500/1000");

    // The weak reference does not keep the label alive. The display is taken down in the middle of
    // a count, and a count that held on to its label would leave it alive.
    const rt::Weak<rt::Node> label = &node("blood_lbf");
    data().setBossHp(300);
    MissionController::getInstance()->hideMissionUI();
    runFor(1);
    EXPECT_FALSE(label);
}

TEST_F(MissionDisplay, TheWarningComesBelowSixMovesAndGoesWithMoreOrWithTheWin) {
    enter({.grid = calmGrid});
    const auto& button = static_cast<rt::ui::Widget&>(node("addMoves_img"));
    const auto warnsAt = [&](int moves) {
        data().setLimitStep(moves);
        runFor(1);
        EXPECT_EQ(button.isTouchable(), button.isShown());
        return button.isShown();
    };
    EXPECT_FALSE(warnsAt(6));
    EXPECT_TRUE(warnsAt(5));
    // The rise to 6 starts the warning's exit, and the fall back to 5 follows with no frame
    // between them.
    data().setLimitStep(6);
    EXPECT_TRUE(warnsAt(5)) << "a warning that returns at once is not hidden by the end of its exit";

    player().addCash(100);
    const float cash = player().getCash();
    press("addMoves_img", "addMoves_img");
    EXPECT_EQ(mission().getLimitStepNum(), 5 + Config::at("recommondStep.stepAmount").getInt(0));
    EXPECT_EQ(player().getCash(), cash - Config::at("recommondStep.price").getInt(0));
    EXPECT_FALSE(button.isShown());

    EXPECT_TRUE(warnsAt(2));
    // Two moves left would still warn; the win must take the button's touch away at once, with no
    // frame run.
    game().performIsMissionCompleteEvent(true);
    EXPECT_FALSE(button.isTouchable());
}

TEST_F(MissionDisplay, TheMovesBoosterBringsThreeMoves) {
    enter({.grid = calmGrid});
    MissionController::getInstance()->playStepBoosterAction();
    runFor(3);
    EXPECT_EQ(textOn(node("numberOfMove_lbf")), "13");
}

TEST_F(MissionDisplay, AnEmptyPackIsPaidForOnlyOnce) {
    winLevels(10);
    enter({.grid = calmGrid, .boosters = "[10]"});
    // Makes the pack cost ten coins and hold nothing. After paying, the slot handles the touch
    // again and still finds itself empty, so without a stop it would pay again; the 100 coins
    // given below would cover that, and the balance would show it.
    const_cast<GoodsInfo&>(Application::shared()->getLanguage()->getGoods(GridCode::inGameClip)) = {
        .id = GridCode::inGameClip, .name = {}, .coin = 10, .count = 0, .des = {}, .des2 = {}, .des3 = {}};
    player().addCoin(100);
    const float coins = player().getCoin();

    press("booster1_panel", "light_img");
    EXPECT_EQ(player().getCoin(), coins - 10);
    EXPECT_EQ(board().getPayItem(), GridCode::none);
    EXPECT_FALSE(node("booster2_panel").isVisible());
}

TEST_F(MissionDisplay, APriceBeyondWhatCanBeShownIsHeldAtTheDearest) {
    winLevels(10);
    enter({.grid = calmGrid, .boosters = "[10]"});
    Language document;
    // The 3e9 of this document must be charged as 1e9. The player is given enough to pay the full
    // price, so one that was not held would show in the balance.
    ASSERT_TRUE(
        document.LoadXml(R"(<infos><booster><item id="-1010" cash="3e9" count="1"/></booster></infos>)"));
    const_cast<GoodsInfo&>(Application::shared()->getLanguage()->getGoods(GridCode::inGameClip)) =
        document.getGoods(GridCode::inGameClip);
    player().addCash(1e10f);
    const float cash = player().getCash();

    press("booster1_panel", "light_img");
    EXPECT_EQ(player().getCash(), cash - 1e9f);
    EXPECT_EQ(player().getBoosterNumber(GridCode::inGameClip), 1);
}

TEST_F(MissionDisplay, APackBoughtFromASlotIsArmedByTheSameTouch) {
    winLevels(10);
    enter({.grid = calmGrid, .boosters = "[10]"});
    player().addCoin(10000);
    player().addCash(10000);
    // The pack may be priced in coins or in cash, so both are given and their sum is compared.
    const float money = player().getCoin() + player().getCash();
    rt::Audio& audio = rt::Audio::shared();
    GameSound::init();
    SoundHelper::getInstance()->setEnableFor(SoundHelper::Effect, true);
    // Each sound is played once just to learn its file. `before` is taken after that, so the loop
    // below starts with what the touch plays.
    const std::string click = audio.effectFile(SoundHelper::getInstance()->playEffect("b_click"));
    const std::string bought = audio.effectFile(SoundHelper::getInstance()->playEffect("GetThings"));
    const rt::Audio::EffectId before = audio.lastEffect();

    press("booster1_panel", "light_img");
    EXPECT_LT(player().getCoin() + player().getCash(), money);
    EXPECT_EQ(board().getPayItem(), GridCode::inGameClip);
    std::vector<std::string> heard;
    for (rt::Audio::EffectId id = before + 1; id <= audio.lastEffect(); ++id)
        if (const std::string file = audio.effectFile(id); file == click || file == bought)
            heard.push_back(file);
    EXPECT_THAT(heard, ElementsAre(click, bought, click)) << "the touch is handled again once paid for";
}

TEST_F(MissionDisplay, ASlotSaysWhichOfItsWidgetsIsMissing) {
    enter({.grid = calmGrid});
    const LogCapture log;
    const rt::Ref<GameBoosterUI> slot =
        GameBoosterUI::create(GridCode::inGameClip, rt::make<rt::ui::Widget>());
    EXPECT_THAT(log.faults, Contains(HasSubstr("get \"lock_img\" failed")));
    EXPECT_THAT(log.faults, Contains(HasSubstr("get \"numLbf\" failed")));
}

TEST_F(MissionDisplay, EachPurchaseIsReportedOnceAsUsedOrAsKept) {
    using enum MissionController::BoosterTrackType;
    using Steps = std::vector<std::pair<MissionController::BoosterTrackType, GridType>>;
    const auto reports = [](const Steps& steps) {
        LogCapture log;
        for (const auto& [kind, booster] : steps)
            MissionController::getInstance()->boosterTrack(booster, kind, 0, 0, 1);
        // Keeps the lines that end in " use", as the reports for used and for kept boosters both
        // do; the rest of the log is left out.
        std::erase_if(log.lines, [](const std::string& line) { return !line.ends_with(" use"); });
        return log.lines;
    };
    constexpr GridType claw = GridCode::inGameClip;
    constexpr GridType net = GridCode::inGameNets;

    EXPECT_THAT(reports({{Bought, claw}, {Selected, claw}, {Used, claw}}), ElementsAre("buy , use"));
    EXPECT_THAT(reports({{Selected, claw}, {Used, claw}}), ElementsAre("not buy , use"));
    // The second deselection adds nothing, since the purchase has been reported by then.
    EXPECT_THAT(reports({{Bought, claw}, {Selected, claw}, {Deselected, claw}, {Deselected, claw}}),
                ElementsAre("buy , not use"));
    // Choosing the net closes the bought claw as not used, before the net gets a report of its
    // own.
    EXPECT_THAT(reports({{Bought, claw}, {Selected, net}, {Used, net}}),
                ElementsAre("buy , not use", "not buy , use"));
}

TEST_F(MissionDisplay, AFullDisplayTakesFewDrawCalls) {
    winLevels(20);
    for (GridType booster : {-1010, -1011, -1012}) player().addBoosterNumber(booster, 2);
    enter({.grid = calmGrid,
           .goals = "[[10, 9], [20, 9], [30, 9], [-20, 9]]",
           .boosters = "[10, 11, 12, 20, 13]"});
    data().setScore(150);
    data().resetComboCount(10);
    // Three moves left are below six, so the warning is drawn as well.
    data().setLimitStep(3);
    runFor(1);

    const int withDisplay = drawScene().drawCalls;
    MissionController::getInstance()->hideMissionUI();
    const int without = drawScene().drawCalls;
    EXPECT_LE(withDisplay - without, 20);
}

TEST_F(MissionDisplay, TheGoalPanelLeavesOnceWhetherItIsTappedOrNot) {
    ASSERT_TRUE(
        MissionManager::sharedManager()->missionParseText(LevelText{.grid = calmGrid}.json(), "goals"));
    int exits = 0;
    const auto show = [&] {
        GoalPanel* panel = GoalPanel::create();
        panel->addExitEvent([&] { ++exits; });
        panels().addPanel(panel, PanelManager::NonBlocking);
    };
    const rt::Vec2 beside{340, 900};

    show();
    // Three frames are too few for the banner to arrive. Tapped then, the panel is still there
    // after four seconds and leaves by itself within six.
    runFrames(3);
    finger::tap(beside);
    runFor(4);
    EXPECT_EQ(exits, 0) << "a tap before the banner has arrived only hurries it";
    runFor(2);
    EXPECT_EQ(exits, 1);

    show();
    runFor(1);
    // The second tap meets a panel that is already leaving and must not bring a second exit.
    finger::tap(beside);
    finger::tap(beside);
    runFor(0.5f);
    EXPECT_EQ(exits, 2);

    show();
    panels().removeAllPanel();
    // Whether the removal itself counts as an exit is left open; what matters is that seven
    // seconds, longer than the panel's own stay, add none.
    const int afterRemoval = exits;
    runFor(7);
    EXPECT_EQ(exits, afterRemoval);
}

TEST_F(MissionDisplay, TheOfferWaitsTenSecondsThatAreNotPausedAndSellsOnce) {
    int purchases = 0;
    const auto show = [&] {
        AddStepPanel* offer = AddStepPanel::create();
        offer->setPrice(9);
        offer->setMoves(5);
        offer->setBuyCallback([&purchases, offer] {
            ++purchases;
            offer->onExitBegin();
        });
        panels().addPanel(offer, PanelManager::NonBlocking);
        return offer;
    };

    AddStepPanel* offer = show();
    runFor(3.5f);
    offer->pause();
    runFor(20);
    // The first 3.5 seconds have taken three whole seconds off the ten, and the 20 paused ones
    // none. With seven more, 10.5 seconds have counted and the offer is still on the screen; at 12
    // it is gone.
    EXPECT_EQ(textOn(node("14")), "7");
    offer->resume();
    runFor(7);
    EXPECT_TRUE(panels().isPanelShowing());
    runFor(1.5f);
    EXPECT_FALSE(panels().isPanelShowing());

    // The reference keeps the offer alive for both taps, since the first one starts its exit.
    const rt::Ref<AddStepPanel> second = show();
    runFor(1);
    finger::tap(second->getPricePosition());
    finger::tap(second->getPricePosition());
    EXPECT_EQ(purchases, 1);
}

} // namespace
