/*
 * Ends missions in a booted game and checks what the result saves, pays, compares with friends and
 * puts on the screen. A test sets up the player, then finish() scores a parsed mission and starts
 * the settlement; settle() also waits for the map, and dismissAll() closes panels while rewards
 * arrive. Outcomes are read from the settlement helper, the player's data and the panel layer.
 * These are shared singletons, so a result carries over to the next settle() within a test, and
 * the order of plays is part of what is expected. Further tests open the ranking, mission and
 * friend panels without a settlement.
 */
#include "Config.h"
#include "engine/app/AppEvent.h"
#include "engine/app/DataManager.h"
#include "engine/app/Language.h"
#include "engine/platform/BrimloftHelper.h"
#include "engine/util/JsonHelper.h"
#include "engine/util/StringUtil.h"
#include "game/components/consumeeffect/Prize.h"
#include "game/components/mapUI/MapController.h"
#include "game/components/missionready/MissionReadyPanel.h"
#include "game/components/panel/PanelManager.h"
#include "game/components/rankUI/FriendInfoPanel.h"
#include "game/components/rankUI/RankList.h"
#include "game/components/rankUI/RankPanel.h"
#include "game/components/settlement/SettlementHelper.h"
#include "game/components/settlement/SettlementPanel.h"
#include "game/data/Mission.h"
#include "game/main/MainApplication.h"
#include "game/main/MissionManager.h"
#include "game/main/UIManager.h"
#include "runtime/core/Clock.h"
#include "runtime/scene/Director.h"
#include "tests/support/Game.h"
#include "tests/support/Pixels.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

struct Settlement : testing::Test {
    struct Friend {
        std::string id;
        int maxLevel;
        int scoreOnLevelTwo;
    };

    Settlement() {
        test::bootGame();
        // The score is entered before runLoading(), so the game loads with level 1 already won.
        player().setScore(1, 1, {1000, 1});
        app().runLoading();
        test::runFor(3);
    }

    static MainApplication& app() { return *MainApplication::sharedApp(); }
    static UserData& player() { return *app().getUserData(); }
    static PanelManager& panels() { return *PanelManager::sharePanelManager(); }
    static bool isShown(const char* name) { return UIManager::shared()->getPanelLayer()->find(name); }

    // Looks only at the layer's direct children and gives the first whose type fits, derived types
    // included, so PanelBase finds a panel of whatever kind. Null means none is open.
    template <class Panel>
    static Panel* shown() {
        for (rt::Node* node : UIManager::shared()->getPanelLayer()->children())
            if (auto* panel = dynamic_cast<Panel*>(node)) return panel;
        return nullptr;
    }

    // Searches depth first and begins with the root itself, so a root of the wanted type is its
    // own answer.
    template <class T>
    static const T* firstOfType(const rt::Node& root) {
        if (const auto* found = dynamic_cast<const T*>(&root)) return found;
        for (const rt::Node* child : root.children())
            if (const T* found = firstOfType<T>(*child)) return found;
        return nullptr;
    }

    // Builds the reply a friends request would bring and lets the player's own parser read it.
    // Each friend has a score on level 2 alone, with one star: {"low", 2, 500} becomes max_lv 2
    // and score 500. Ids are pasted in unescaped, so they must hold no quotes or backslashes.
    static void befriend(const std::vector<Friend>& friends) {
        std::string list;
        for (const Friend& each : friends)
            list += rt::format(R"(%s{"id":"%s","max_lv":%d,"lvData":{"2":{"score":%d,"stars":1}}})",
                               list.empty() ? "" : ",", each.id.c_str(), each.maxLevel, each.scoreOnLevelTwo);
        JsonHelper::Document reply;
        ASSERT_TRUE(reply.parse(R"({"fdData":[)" + list + "]}"));
        player().parseBkData(reply.view());
    }

    /// Ends a mission whose stars cost 1000 points each; the verdict begins.
    void finish(int missionId, bool win, int score) {
        // Panels and map are cleared first, so a map or result seen later comes from this
        // settlement and not from the one before.
        panels().removeAllPanel();
        UIManager::shared()->hideMap();
        Mission* mission = MissionManager::sharedManager()->missionParse(missionId);
        // These are costs per star, and the thresholds are their running sums 1000, 2000 and 3000:
        // a score of 1999 earns one star.
        mission->setStarScore({1000, 1000, 1000});
        mission->setScore(score);
        // The verdict is set apart from the score, so a mission can be lost with enough points for
        // three stars.
        mission->setTaskState(win ? Mission::TaskState::Met : Mission::TaskState::NotMet);
        helper.doSettlement();
    }

    /// Ends such a mission and returns to the map.
    void settle(int missionId, bool win, int score) {
        finish(missionId, win, score);
        // The result panel is left open once the map is back, which lets a test look at it with
        // shown(). If the wait fails, the assertion leaves only this helper and the test runs on.
        ASSERT_TRUE(test::runUntil([] { return MapController::getInstance()->isShown(); }));
        test::runFor(1);
    }

    /// Closes whatever comes up until every reward has had the time to arrive.
    static void dismissAll() {
        // One panel at most is closed per round, because closing one may bring up the next. All
        // twenty rounds run even when nothing is open, since a reward may still be on its way.
        for (int i = 0; i < 20; ++i) {
            if (auto* panel = shown<PanelBase>()) panel->close();
            test::runFor(1);
        }
    }

    SettlementHelper& helper = *SettlementHelper::getInstance();
};

// The rows build on each other. A win with 999 is saved although it earns no star; 1999 reports
// its own single star but leaves the saved 2000 and two stars alone; the lost 9000 reports three
// stars and saves nothing; 3000 then replaces both saved values.
TEST_F(Settlement, StarsFollowTheRunningSumsAndOnlyTheBestWinIsKept) {
    const struct {
        bool win;
        int score, stars, savedScore, savedStars;
    } plays[] = {{true, 999, 0, 999, 0},
                 {true, 2000, 2, 2000, 2},
                 {true, 1999, 1, 2000, 2},
                 {false, 9000, 3, 2000, 2},
                 {true, 3000, 3, 3000, 3}};

    for (const auto& play : plays) {
        SCOPED_TRACE(play.score);
        settle(2, play.win, play.score);
        EXPECT_EQ(helper.getSettlementInfo().stars, play.stars);
        EXPECT_EQ(player().getScore(2).score.toValue(), play.savedScore);
        EXPECT_EQ(player().getScore(2).stars.toValue(), play.savedStars);
    }
}

TEST_F(Settlement, ARegionsLastLevelPaysOnceAndAMissingMissionPaysNothing) {
    Config::edit("firstPassLevelReward").set(70);
    // The entry is made a table first, so that the next line has somewhere to put its "default"
    // key.
    Config::edit("unlockBlocker.rewardCash").setType(LuaVal::Type::Table);
    Config::edit("unlockBlocker.rewardCash.default").set(4);
    player().setScore(1, 19, {1000, 1});
    const float coins = player().getCoin();
    const float cash = player().getCash();

    settle(20, true, 1500);
    dismissAll();
    EXPECT_EQ(player().getCoin(), coins + 70);
    EXPECT_EQ(player().getCash(), cash + 4);

    // A life is taken so that a payment would show: the settlement without a mission must leave 4,
    // and the next win must bring it back to 5.
    player().subEnergy();
    UIManager::shared()->hideMap();
    // With the mission released, doSettlement() has nothing to judge, yet it must still lead back
    // to the map.
    MissionManager::sharedManager()->releaseMission();
    helper.doSettlement();
    dismissAll();
    EXPECT_TRUE(MapController::getInstance()->isShown());
    EXPECT_EQ(player().getEnergy(), 4);

    // A better score on the same level returns the life, but coins and cash stay where the first
    // win put them.
    settle(20, true, 2500);
    dismissAll();
    EXPECT_EQ(player().getEnergy(), 5);
    EXPECT_EQ(player().getCoin(), coins + 70);
    EXPECT_EQ(player().getCash(), cash + 4);
}

TEST_F(Settlement, AWinIsPaidIntoTheSameSaveAsItsResult) {
    Config::edit("firstPassLevelReward").set(70);
    Config::edit("unlockBlocker.rewardCash").setType(LuaVal::Type::Table);
    Config::edit("unlockBlocker.rewardCash.default").set(4);
    player().setScore(1, 19, {1000, 1});
    player().subEnergy();
    const float coins = player().getCoin();
    const float cash = player().getCash();

    // finish() is used instead of settle() because the save has to be looked at before the map
    // returns; the assertion below makes sure that it has not.
    finish(20, true, 1500);
    test::runFor(1);
    ASSERT_FALSE(MapController::getInstance()->isShown());

    // What a process killed now would start with.
    DataManager disk;
    // A second DataManager loads the same player from storage, so its values come from what was
    // written and not from the player in memory.
    ASSERT_TRUE(disk.loadWithId(player().getSocialInfo()));
    const UserData& saved = disk.getUserData();
    EXPECT_EQ(saved.getScore(20).score.toValue(), 1500);
    EXPECT_EQ(saved.getEnergy(), 5);
    EXPECT_EQ(saved.getCoin(), coins + 70);
    EXPECT_EQ(saved.getCash(), cash + 4);
    // The map bar leaves them out until they have flown in, and then shows them all.
    EXPECT_EQ(Prize::hidden(Prize::Type::Coin), 70);
    EXPECT_EQ(Prize::hidden(Prize::Type::Cash), 4);

    ASSERT_TRUE(test::runUntil([] { return MapController::getInstance()->isShown(); }));
    // The rewards fly in during these rounds. The totals must not move, since they were paid
    // before; only the hidden amounts fall to 0. A higher total here would mean that the arrival
    // paid a second time.
    dismissAll();
    EXPECT_EQ(player().getEnergy(), 5);
    EXPECT_EQ(player().getCoin(), coins + 70);
    EXPECT_EQ(player().getCash(), cash + 4);
    EXPECT_EQ(Prize::hidden(Prize::Type::Coin), 0);
    EXPECT_EQ(Prize::hidden(Prize::Type::Cash), 0);
}

TEST_F(Settlement, OnlyFriendsWhoWereAheadBeforeAreBeatenOrPassed) {
    // The fields are id, highest level and score on level 2.
    befriend({{"top", 9, 5000}, {"tied", 3, 3000}, {"near", 2, 2500}, {"far", 2, 1500}, {"low", 2, 500}});

    // The first win on level 2 passes the three friends whose highest level is 2. "top" at 9 and
    // "tied" at 3 stay ahead, which makes the rank 3.
    settle(2, true, 1500);
    EXPECT_THAT(helper.getPassFriendInfo().friends, ElementsAre("near", "far", "low"));
    EXPECT_EQ(helper.getPassFriendInfo().rank, 3);

    // The score goes from 1500 to 3000. "near" with 2500 is beaten, and so is "far", whose 1500
    // equalled the old score; "low" was behind already. "tied" has exactly 3000 and keeps its
    // place, so the rank is 3 again. Nobody is passed, as the level had been won before.
    settle(2, true, 3000);
    EXPECT_THAT(helper.getBeatFriendInfo().friends, ElementsAre("near", "far"));
    EXPECT_EQ(helper.getBeatFriendInfo().bestFriend, "near");
    EXPECT_EQ(helper.getBeatFriendInfo().rank, 3);
    EXPECT_THAT(helper.getPassFriendInfo().friends, ElementsAre());
}

// Each score is measured against the ones before it, so the order matters: 1500 is new, an equal
// 1500 is not remarkable, 1501 is by a single point, and 900 falls short. Both 1500 and 1501 earn
// one star, so it is the points that decide.
TEST_F(Settlement, OnlyARemarkableWinCanBeSharedAndAnyOtherRetried) {
    for (const auto& [score, remarkable] :
         {std::pair{1500, true}, {1500, false}, {1501, true}, {900, false}}) {
        settle(2, true, score);
        const SettlementPanel* panel = shown<SettlementPanel>();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->widget("share_btn")->isShown(), remarkable) << score;
        EXPECT_EQ(panel->widget("retry_btn")->isShown(), !remarkable) << score;
    }
}

TEST_F(Settlement, TheRankingIsDrawnBeneathTheResult) {
    settle(2, false, 0);
    SettlementPanel* panel = shown<SettlementPanel>();
    ASSERT_TRUE(panel);
    const rt::Node* layout = panel->find("settlementFail");
    const rt::Node* ranking = firstOfType<RankPanel>(*panel);
    ASSERT_TRUE(layout && ranking);
    // Positions in a list of children can be compared only between siblings, so a shared parent is
    // required first.
    ASSERT_EQ(ranking->parent(), layout->parent());
    // Children are drawn in list order, so the ranking needs the smaller index to lie beneath the
    // layout.
    const auto& drawn = layout->parent()->children();
    const auto at = [&](const rt::Node* node) { return std::ranges::find(drawn, node) - drawn.begin(); };
    EXPECT_LT(at(ranking), at(layout));
}

TEST_F(Settlement, TheRankingKeepsItsLightWhileTheMapAboveIsDimmed) {
    using enum SettlementPanel::Type;
    const struct {
        SettlementPanel::Type type;
        const char* layout;
    } kinds[] = {{Success, "settlementSuccess"},
                 {Fail, "settlementFail"},
                 {RecommendBoosters, "settlementRecommendBooster"}};
    settle(2, false, 0);
    for (const auto& [type, name] : kinds) {
        SCOPED_TRACE(name);
        // The panel from the settlement or the previous kind has to go first, or it would be in
        // both pictures.
        panels().removeAllPanel();
        test::runFor(1);
        SettlementPanel* panel = SettlementPanel::create(type);
        ASSERT_TRUE(panel);
        panels().addPanel(panel, PanelManager::Blocking);
        test::runFor(2);
        rt::Node* layout = panel->find(name);
        const rt::Node* invitation = panel->find("invitation"); // of the ranking, which invites a guest
        ASSERT_TRUE(layout && invitation);
        const rt::Vec2 middle = invitation->worldPosition();
        // Three points across the ranking: its invitation's middle and 250 to either side. The
        // point by the left edge lies outside the dialog, over the map.
        const std::vector<rt::Vec2> strip{middle, middle + rt::Vec2(-250, 0), middle + rt::Vec2(250, 0)};
        const rt::Vec2 mapBesideTheDialog{15, rt::windowSize().height / 2};

        // The same scene is drawn with and without the result layout. Equal colours on the strip
        // mean that the layout casts no shade on the ranking. The map point must differ by more
        // than 20, which also shows that hiding the layout did change the picture.
        const test::Picture withResult = test::drawScene();
        layout->setVisible(false);
        const test::Picture withoutResult = test::drawScene();
        layout->setVisible(true);
        for (const rt::Vec2 point : strip)
            EXPECT_TRUE(test::near(withResult.at(point), withoutResult.at(point)))
                << point.x << ", " << point.y;
        EXPECT_FALSE(test::near(withResult.at(mapBesideTheDialog), withoutResult.at(mapBesideTheDialog), 20));
    }
}

TEST_F(Settlement, TheDebugShortcutWinsWithoutPlayingOrPaying) {
    Config::edit("debug_autoPassMission").set(1);
    const float coins = player().getCoin();
    MissionReadyPanel::show(2);
    test::runFor(1);
    // The button's handler is called directly, and the frames that follow have to carry the game
    // to the result, since no move is ever played here.
    shown<MissionReadyPanel>()->onTouchPlay();
    test::runFor(8);

    EXPECT_TRUE(isShown("settlementSuccess"));
    EXPECT_EQ(player().getScore(2).score.toValue(), 1002);
    // A full 5 lives and unchanged coins show that the shortcut neither charges for the attempt
    // nor pays a reward.
    EXPECT_EQ(player().getEnergy(), 5);
    EXPECT_EQ(player().getCoin(), coins);
}

TEST_F(Settlement, TheResultSurvivesTheLossOfTheMap) {
    settle(2, false, 0);
    ASSERT_TRUE(isShown("settlementFail"));
    // The map is taken away while the result still stands over it, so closing the panel must work
    // without a map to return to.
    MapController::getInstance()->clearUp();
    shown<SettlementPanel>()->close();
    test::runFor(1);
    EXPECT_FALSE(isShown("settlementFail"));
}

TEST_F(Settlement, AnUnreadableMissionOpensNothingAndBlocksNoOther) {
    // One number lies below the first level and one just past the last available, so neither has a
    // mission to read.
    for (const int mission : {0, DataManager::getAvilibleLevel() + 1}) {
        MissionReadyPanel::show(mission);
        EXPECT_FALSE(panels().isPanelShowing()) << mission;
    }
    // The refused numbers must leave nothing behind that stops level 2 from opening. The request
    // for level 1 comes while that panel is open and must neither replace it nor be stacked on it.
    MissionReadyPanel::show(2);
    MissionReadyPanel::show(1);
    test::runFor(1);
    ASSERT_TRUE(shown<MissionReadyPanel>());
    EXPECT_EQ(shown<MissionReadyPanel>()->getMissionId(), 2);

    // A login event closes the open mission panel, and the lives stay at 5 because the mission was
    // never started.
    AppEvent::fire(AppEvent(AppEvent::SocialLoginState).attr("id", "7"));
    test::runFor(1);
    EXPECT_FALSE(panels().isPanelShowing());
    EXPECT_EQ(player().getEnergy(), 5);
}

TEST_F(Settlement, BoostersBoughtForAMissionAndLeftBehindAreReportedLastSlotFirst) {
    BrimloftHelper& tracking = *BrimloftHelper::instance();
    tracking.setGUDID("me");
    std::string queued;
    // Each call replaces what was kept, so queued ends up as the text of the latest save, one
    // request per line.
    tracking.saveCallback = [&](const std::string& lines) { queued = lines; };
    player().internalSetScore(30, {100, 1});
    // Plenty of both currencies, so that no purchase below fails for want of money.
    player().addCoin(100000);
    player().addCash(100000);

    MissionReadyPanel::show(20);
    test::runFor(1);
    MissionReadyPanel* panel = shown<MissionReadyPanel>();
    ASSERT_TRUE(panel);
    const auto& slots = panel->find("boosters_panel")->children();
    ASSERT_GE(slots.size(), 2u);
    // Releasing a slot's background stands for a tap, which buys that booster. The panel is then
    // closed without playing, so both boosters are left behind.
    for (rt::Node* slot : {slots[0].get(), slots[1].get()})
        slot->find<rt::ui::Widget>("boosterBg_img")->onRelease();
    panel->onTouchClose();
    test::runFor(2);
    ASSERT_FALSE(shown<MissionReadyPanel>());

    std::vector<std::string> inFirstSlots; // The pre-game boosters of the goods list, in slot order.
    // The goods list gives the ids to look for. The "&" ends the number, so that "itemId=2&" does
    // not match a request for item 21.
    for (const GoodsInfo& goods : app().getLanguage()->getAllGoods())
        if (goods.type == 2 && inFirstSlots.size() < 2)
            inFirstSlots.push_back(rt::format("itemId=%d&", goods.id));
    ASSERT_EQ(inFirstSlots.size(), 2u);
    std::vector<std::string> kept;
    // Only the requests that report a left booster are kept, in the order they were queued, which
    // is what the reversed expectation checks.
    for (const std::string& url : util::split(queued, "\n"))
        if (url.find("m=consume") != url.npos && url.find("consume_type=1") != url.npos)
            for (const std::string& booster : inFirstSlots)
                if (url.find(booster) != url.npos) kept.push_back(booster);
    EXPECT_THAT(kept, ElementsAre(inFirstSlots[1], inFirstSlots[0]));
}

// Seven friends hold 700 for "a" down to 100 for "g", and "*" is the player. A score of 600 ties
// with "b" and goes after it, which gives rank 3. With 50 the player is eighth, although only five
// friends are left in the list.
TEST_F(Settlement, TheRankingListsFiveFriendsButRanksAmongAll) {
    const struct {
        int score, rank;
        const char* order;
    } cases[] = {{800, 1, "*abcde"}, {600, 3, "ab*cde"}, {50, 8, "abcde*"}};

    for (const auto& [score, rank, order] : cases) {
        // The scores fall from case to case, so the ranks hold only if this call lets a lower
        // score replace a higher one.
        player().setScore(2, {score, 1}, false);
        std::vector<LocalServer::FriendLevel> entries;
        // The entries arrive from the lowest score to the highest, so the expected order cannot
        // come from leaving them as they are.
        for (int i = 0; i < 7; ++i)
            entries.push_back({std::string(1, static_cast<char>('g' - i)), {100 * (i + 1), 1}});

        // The list is changed in place: it is sorted, cut to five friends and given the player's
        // entry, which has an empty id. The rank is returned separately because it counts the
        // friends cut off too.
        EXPECT_EQ(RankPanel::create(2)->insertMeAndSort(entries), rank);
        std::string ids;
        for (const auto& entry : entries) ids += entry.id.empty() ? "*" : entry.id;
        EXPECT_EQ(ids, order);
    }
}

TEST_F(Settlement, EachLoginResultReplacesTheRankingsCards) {
    RankPanel* ranking = RankPanel::create(2);
    // Only direct children of the background are counted, so a second list left beside the first
    // would give 2.
    const auto rows = [ranking] {
        return std::ranges::count_if(ranking->widget("bg_img")->children(),
                                     [](rt::Node* child) { return dynamic_cast<RankList*>(child); });
    };
    UIManager::shared()->showFBLoginResult(true);
    UIManager::shared()->showFBLoginResult(true);
    EXPECT_EQ(rows(), 1);
    // A failed login takes the cards away and puts no new list in their place.
    UIManager::shared()->showFBLoginResult(false);
    EXPECT_EQ(rows(), 0);
}

TEST_F(Settlement, ALifeCanBeSentAgainWhenTheCountdownEnds) {
    player().saveSendHeartTime("pal");
    const rt::Ref panel = rt::create<FriendInfoPanel>("pal", 2);
    panels().addPanel(panel, PanelManager::NonBlocking);

    // The clock jumps to 5 seconds before the window ends. One second of frames leaves about 4, so
    // the button must still be dead; five more go past the end. The panel stays open throughout
    // and has to wake the button itself.
    rt::clock::advance(FBUserData::HeartWindow - 5);
    test::runFor(1);
    EXPECT_FALSE(panel->widget("green_btn")->isTouchable());
    test::runFor(5);
    EXPECT_TRUE(panel->widget("green_btn")->isTouchable());
}

} // namespace
