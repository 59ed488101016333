#include "engine/app/AppEvent.h"
#include "engine/app/DataManager.h"
#include "engine/app/UserData.h"
#include "game/components/missionready/MissionReadyPanel.h"
#include "game/components/panel/PanelManager.h"
#include "game/data/GridType.h"
#include "game/data/Mission.h"
#include "game/grid/GridContainer.h"
#include "game/main/FTUEManager.h"
#include "game/main/GameManager.h"
#include "game/main/MainApplication.h"
#include "game/main/MissionManager.h"
#include "game/main/UIManager.h"
#include "runtime/scene/Director.h"
#include "tests/support/Game.h"

#include <gtest/gtest.h>

namespace {

struct Gift {
    int mission;
    int step;
    GridType booster;
};

/// The lessons of the mission-ready panel, each of which gives the booster that it asks the player to pick.
constexpr Gift readyPanelGifts[] = {{13, 131, -1030}, {14, 141, -1031}, {15, 151, -1032}};
/// The lessons inside a mission that give a booster for their own action to spend.
constexpr Gift missionGifts[] = {{20, 201, -1020}, {28, 281, -1021}, {34, 341, -1022}, {63, 631, -1023}};

struct LessonGoods : testing::Test {
    LessonGoods() {
        test::bootGame();
        // Won before the map comes up, which would otherwise show each new booster first.
        player().setScore(1, 14, {1000, 1});
        MainApplication::sharedApp()->runLoading();
        test::runFor(3);
        PanelManager::sharePanelManager()->removeAllPanel(); // The invitation to connect.
        test::runFor(1);
    }

    static UserData& player() { return *MainApplication::sharedApp()->getUserData(); }

    static int onDisk(GridType booster) {
        DataManager disk;
        return disk.loadWithId(player().getSocialInfo()) ? disk.getUserData().getBoosterNumber(booster) : -1;
    }

    /// Opens the mission's ready panel and waits until its lesson shows and takes touches.
    void open(int mission) const {
        MissionReadyPanel::show(mission);
        ASSERT_TRUE(test::runUntil([this] { return tutorial.isShowing(); }, 3)) << mission;
        test::runFor(1);
    }

    /// A friends fetch ends as it does after a login, or after a mail answer that names a stranger.
    static void fetchFriends() {
        AppEvent::fire(AppEvent(AppEvent::SocialLoginState).attr("status", "fetched").attr("id", "7101"));
        test::runFor(1);
    }

    /// Through the lesson's hole, as the player does it.
    void doTheStep() const {
        const FtueItem* step = tutorial.getCurrentStep();
        ASSERT_TRUE(step);
        const rt::Vec2 centre(step->touchArea.x + step->touchArea.w / 2,
                              step->touchArea.y + step->touchArea.h / 2);
        rt::Director::shared().touch(rt::TouchPhase::Began, 0, centre);
        rt::Director::shared().touch(rt::TouchPhase::Ended, 0, centre);
    }

    /// From the map, as after a win of every level before it.
    void playUntilTheLesson(const Gift& gift) const {
        player().setScore(1, gift.mission - 1, {1000, 1});
        ASSERT_TRUE(MissionManager::sharedManager()->missionParse(gift.mission)) << gift.mission;
        MainApplication::sharedApp()->mapToMission(gift.mission);
        ASSERT_TRUE(test::runUntil([&] { return tutorial.getCurrentId() == gift.step; }, 20)) << gift.step;
        test::runFor(1);
    }

    /// Through the lesson's hole, which ends the lesson; the board must then show what the booster did.
    void useTheLessonsBooster(const Gift& gift) const {
        const Mission::PlainMatrix before = mission().getMissionMatrix();
        // The button takes no touch until the board has come to rest after its entrance.
        ASSERT_TRUE(test::runUntil([this] {
            if (tutorial.isShowing()) doTheStep();
            return !tutorial.isShowing();
        })) << gift.step;
        test::runFor(6);
        ASSERT_TRUE(test::runUntil([] { return board().isWaitingForPlayer(); })) << gift.step;
        EXPECT_NE(mission().getMissionMatrix(), before) << gift.step << " did nothing";
    }

    static void leaveTheMission() {
        GameManager::shared()->exitGame();
        test::runFor(2);
        PanelManager::sharePanelManager()->removeAllPanel(); // What the mission's end has to say.
        UIManager::shared()->onMissionToMapLoad();
        GameManager::shared()->cleanGame();
        test::runFor(2);
    }

    static GridContainer& board() { return *GameManager::shared()->getGridContainerNode(); }
    static const Mission& mission() { return *MissionManager::sharedManager()->getMission(); }

    FTUEManager& tutorial = *FTUEManager::shared();
};

TEST_F(LessonGoods, AReadyPanelsLessonGivesItsBoosterOnceHoweverOftenItIsWithdrawn) {
    for (const auto& [mission, step, booster] : readyPanelGifts) {
        for (int showing = 1; showing <= 3; ++showing) {
            if (showing > 1) fetchFriends();
            open(mission);
            ASSERT_EQ(tutorial.getCurrentId(), step);
            EXPECT_EQ(player().getBoosterNumber(booster), 1) << step << ", showing " << showing;
        }
        doTheStep();
        test::runFor(1);
        EXPECT_TRUE(player().isFtueDone(step)) << step;
        EXPECT_EQ(player().getBoosterNumber(booster), 1) << step;
        EXPECT_EQ(onDisk(booster), 1) << step;
        fetchFriends();
    }
}

TEST_F(LessonGoods, AReadyPanelsLessonCutShortByAKillGivesNothingMoreAfterTheRelaunch) {
    open(13);
    player().addCoin(1); // Whatever is saved meanwhile takes the booster to disk.
    test::runFor(1);
    EXPECT_EQ(onDisk(-1030), 1);

    // What the next launch starts with.
    ASSERT_TRUE(MainApplication::sharedApp()->getDataManager()->loadWithId(player().getSocialInfo()));
    fetchFriends();
    open(13);
    EXPECT_EQ(player().getBoosterNumber(-1030), 1);
    doTheStep();
    test::runFor(1);
    EXPECT_EQ(onDisk(-1030), 1);
}

// Such a lesson plays at every play of its mission, and its action spends what it gave.
TEST_F(LessonGoods, AMissionsLessonGivesItsBoosterOnceUntilItsActionHasSpentIt) {
    for (const Gift& gift : missionGifts) {
        for (int play = 1; play <= 2; ++play) {
            playUntilTheLesson(gift);
            tutorial.withdrawFtue();
            tutorial.controlFtue(gift.step);
            EXPECT_EQ(player().getBoosterNumber(gift.booster), 1) << gift.step << ", play " << play;
            EXPECT_EQ(onDisk(gift.booster), 1) << gift.step << ", play " << play;

            useTheLessonsBooster(gift);
            EXPECT_EQ(player().getBoosterNumber(gift.booster), 0) << gift.step << ", play " << play;
            EXPECT_EQ(onDisk(gift.booster), 0) << gift.step << ", play " << play;
            leaveTheMission();
        }
    }
}

// What a lesson gave and the game kept past the lesson, the player may spend anywhere; the lesson then works
// without giving another until its own action has spent one.
TEST_F(LessonGoods, AMissionsLessonWhoseBoosterWasSpentElsewhereGivesNoOtherAndStillWorks) {
    for (const Gift& gift : missionGifts) {
        playUntilTheLesson(gift);
        tutorial.withdrawFtue(); // As a failed request's message does.
        leaveTheMission();
        // Or the game is killed during the lesson, and the next launch starts from disk.
        ASSERT_TRUE(MainApplication::sharedApp()->getDataManager()->loadWithId(player().getSocialInfo()));
        ASSERT_TRUE(player().useBooster(gift.booster)) << gift.step;

        for (int play = 1; play <= 2; ++play) {
            playUntilTheLesson(gift);
            EXPECT_EQ(player().getBoosterNumber(gift.booster), 0) << gift.step << ", play " << play;
            useTheLessonsBooster(gift);
            EXPECT_EQ(player().getBoosterNumber(gift.booster), 0) << gift.step << ", play " << play;
            leaveTheMission();
        }

        // Once the player holds one of his own, the lesson's action takes it, and the next play gives again.
        player().addBoosterNumber(gift.booster, 1);
        playUntilTheLesson(gift);
        EXPECT_EQ(player().getBoosterNumber(gift.booster), 1) << gift.step;
        useTheLessonsBooster(gift);
        EXPECT_EQ(player().getBoosterNumber(gift.booster), 0) << gift.step;
        leaveTheMission();
        playUntilTheLesson(gift);
        EXPECT_EQ(player().getBoosterNumber(gift.booster), 1) << gift.step;
        useTheLessonsBooster(gift);
        leaveTheMission();
    }
}

} // namespace
