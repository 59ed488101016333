/*
 * Boots the game for each test and drives its map through loading, hiding, panels, lessons,
 * missions, the title and restarts. A test usually sets the player's progress, lets runLoading()
 * build the map, lets frames pass and then looks at the result. Some put a recording table in
 * place of the map's script and compare the calls it gathered; others run the real script and look
 * at nodes, panels or the tutorial's current step. Config and the controllers are shared objects,
 * so a test that turns debug mode on turns it off again at its end.
 */
#include "Config.h"
#include "engine/app/ServerEvent.h"
#include "engine/app/UserData.h"
#include "engine/fontfactory/Font.h"
#include "game/components/mapUI/MapAnimationNode.h"
#include "game/components/mapUI/MapBGLayer.h"
#include "game/components/mapUI/MapController.h"
#include "game/components/mapUI/MapUILayer.h"
#include "game/components/missionUI/MissionController.h"
#include "game/components/missionready/MissionReadyPanel.h"
#include "game/components/panel/PanelManager.h"
#include "game/components/settlement/SettlementHelper.h"
#include "game/components/settlement/SettlementPanel.h"
#include "game/gameui/layer/TitleLayer.h"
#include "game/gameui/panel/CommonPanel.h"
#include "game/grid/GridContainer.h"
#include "game/grid/ItemFactroy.h"
#include "game/main/FTUEManager.h"
#include "game/main/GameManager.h"
#include "game/main/MainApplication.h"
#include "game/main/MissionManager.h"
#include "game/main/UIManager.h"
#include "runtime/render/TextureCache.h"
#include "runtime/scene/Director.h"
#include "runtime/script/Function.h"
#include "runtime/ui/Image.h"
#include "tests/support/Finger.h"
#include "tests/support/Game.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MapTest : public testing::Test {
protected:
    // The member initialisers below run before this body, so the setting is changed on a game that
    // has already booted.
    MapTest() { Config::edit("missionPassedForPartnerConnect").set(0); }

    /// Notes the calls that the game makes in `calls`, and the last progress in `data`.
    void recordScriptCalls() {
        // A name not stored in `Map` reaches __index, which yields a function that writes down
        // that name and its argument. init() is noted by its event or else its lesson's id, giving
        // "init(sync)", "init(91)" or, with neither, "init()". An empty string counts as true in
        // Lua, so the and/or gives "" for a nil argument.
        rt::script::runString(R"lua(
            calls = ""
            Map = setmetatable({}, { __index = function(_, name)
                return function(_, argument)
                    if name == "init" then data = argument; argument = data.event or data.ftueId; MapBG.removeLoading() end
                    if name == "onUnlockedBlocker" then argument = argument.unlockedRegion end
                    calls = calls .. name .. "(" .. (argument == nil and "" or tostring(argument)) .. ")"
                end
            end })
        )lua");
    }
    static std::string eval(const std::string& expression) {
        // Each call redefines the global `answer`. tostring() turns numbers, booleans and nil into
        // text, so results compare as "31", "true" or "nil"; "?" stands for a call that gave no
        // string.
        rt::script::runString("function answer() return tostring(" + expression + ") end");
        return rt::script::Function::global("answer").call<std::string>().value_or("?");
    }
    static std::string takeCalls() {
        const std::string calls = eval("calls");
        rt::script::runString("calls = ''");
        return calls;
    }

    void winUpTo(unsigned mission) { player.setScore(1, mission, Level{1000, 2}); }
    static PanelBase* openPanel() {
        PanelBase* panel = CommonPanel::createWithText("title", "text");
        PanelManager::sharePanelManager()->addPanel(panel, PanelManager::Blocking);
        test::runFor(1);
        return panel;
    }
    std::string barText(const char* key) const {
        return map.getUILayer()->getFontLabel(key)->getFontNode()->getText();
    }

    // Initialised in the order declared: the game must boot before its user data can be taken, and
    // the log starts last, so that it holds what the test itself causes.
    MainApplication& app = test::bootGame();
    UserData& player = *app.getUserData();
    MapController& map = *MapController::getInstance();
    test::LogCapture log;
};

TEST_F(MapTest, HandsTheScriptTheProgress) {
    recordScriptCalls();
    // Progress and block data are set before loading, because init() hands them over as the map is
    // built.
    winUpTo(31);
    player.setAllBlockData({{2, {{"7", "1000"}, true}}, {3, {{"8"}, false}}});
    app.runLoading();

    EXPECT_EQ(takeCalls(), "init()");
    // Joined values check several things at once: "31:2" is 31 entries with two stars for mission
    // 31, and "17,1000" is the passed flag 1 followed by the friends "7,1000". Region 3 has a
    // friend but is not passed, hence 0.
    const std::pair<const char*, const char*> fields[] = {
        {"data.passed", "31"},
        {"data.version", "220"},
        {"#data.stars .. ':' .. data.stars[31]", "31:2"},
        {"data.blockerData[2].passed .. table.concat(data.blockerData[2].friends, ',')", "17,1000"},
        {"data.blockerData[3].passed", "0"},
        {"data.blockerData[22] ~= nil and data.blockerData[23] == nil", "true"},
        {"data.settle.complete", "false"},
        {"data.firstGift", "true"},
    };
    for (const auto& [expression, value] : fields) EXPECT_EQ(eval(expression), value) << expression;

    // With no missions to a region there are no gates to describe; next() gives nil for an empty
    // table.
    Config::edit("missionNumForRegion").set(0);
    map.getBGLayer()->initLua({});
    EXPECT_EQ(eval("next(data.blockerData)"), "nil");
}

TEST_F(MapTest, PassesNewsOnOnlyWhenItConcernsTheMap) {
    recordScriptCalls();
    app.runLoading();
    takeCalls();

    AppEvent::fire(ServerEvent(JSONRequestData::LevelResult, ErrorCode::Success));
    AppEvent::fire(AppEvent(AppEvent::UpdateNews).attr("package", "2"));
    AppEvent::fire(AppEvent(AppEvent::LanguageChanged));
    EXPECT_EQ(takeCalls(), "");

    AppEvent::fire(ServerEvent(JSONRequestData::GetInfos, static_cast<ErrorCode>(1)));
    winUpTo(3);
    EXPECT_EQ(takeCalls(), "init(sync)init(maxLevelChanged)");

    // While the panel is up the unlocking is held back; it reaches the script within a tenth of a
    // second of the panel's exit.
    PanelBase* panel = openPanel();
    AppEvent::fire(AppEvent(AppEvent::RegionUnlocked).attr("region", 2));
    EXPECT_EQ(takeCalls(), "");
    panel->exit();
    test::runFor(0.1f);
    EXPECT_EQ(takeCalls(), "onUnlockedBlocker(2)");
}

TEST_F(MapTest, WhatIsAskedOfAHiddenMapWaitsForItsReturn) {
    recordScriptCalls();
    app.runLoading();
    map.hideMap();
    takeCalls();
    std::vector<MapController::Event> events;
    // The callback refers to the local `events`, and the controller is shared beyond this test, so
    // the listener is removed before the test ends.
    const unsigned listener = map.setMapEventListener([&](unsigned, auto event) { events.push_back(event); });

    // Both requests are kept, not just the later one, and are played back in the order given.
    map.scrollMapToRegion(3);
    map.scrollMapToRegion(4);
    winUpTo(8);
    EXPECT_EQ(takeCalls(), "");
    EXPECT_EQ(map.getCashIcon(), nullptr);

    // The second showMap() must add neither calls nor events. The kept moves come before init(),
    // whose 91 is the lesson due after eight wins.
    map.showMap();
    map.showMap();
    EXPECT_EQ(takeCalls(), "setControllersEnabled(true)moveToRegion(3)moveToRegion(4)init(91)");
    test::runFor(2);
    EXPECT_THAT(events, ElementsAre(MapController::Event::Shown, MapController::Event::BarEntered));
    map.removeMapEventListener(listener);

    map.hideMap();
    map.showMap();
    EXPECT_THAT(takeCalls(), testing::Not(HasSubstr("moveToRegion")));
}

TEST_F(MapTest, ARestartDropsWhatWaitsForThePanels) {
    recordScriptCalls();
    app.runLoading();
    map.hideMap();
    PanelBase* panel = openPanel();
    map.showMap();
    AppEvent::fire(AppEvent(AppEvent::RegionUnlocked).attr("region", 2));
    rt::script::runString("Map.node:ftue('show')");
    takeCalls();

    map.clearUp();
    panel->exit();
    test::runFor(0.1f);
    // Neither the unlocking nor the lesson may follow once the panel has left, and a map that is
    // gone answers with an empty area.
    EXPECT_EQ(takeCalls(), "destroy()destroy()");
    EXPECT_EQ(map.getAreaFor("waypoint", 1), rt::Rect());
    EXPECT_THAT(log.faults, IsEmpty());
}

TEST_F(MapTest, ReportsAMissingFunctionAndAnUnreadableMissionAndGoesOn) {
    app.runLoading();
    // The real script is in use here. Its function is taken away after loading, so the C++ side
    // finds nil, reports it and falls back to region 0. Mission 9999 cannot be read, and the map
    // stays up.
    rt::script::runString("Map.getCurRegion = nil; MapBG.enterMission(9999)");
    EXPECT_TRUE(map.isShown());
    EXPECT_EQ(map.getBGLayer()->getCurRegion(), 0u);
    EXPECT_TRUE(log.contains("callMapFunction() 'Map.getCurRegion' is not a function."));
}

TEST_F(MapTest, OffersTheNextMissionUnlessAGateIsShut) {
    app.runLoading();
    // No gate follows mission 10, so 11 is next; the one after 20 is shut, so 20 itself is offered
    // again. Whoever has won 21 is past that gate and gets 22. At 220 there is no further mission
    // to offer.
    const std::pair<unsigned, unsigned> offers[] = {{9, 10}, {10, 11}, {20, 20}, {21, 22}, {220, 220}};
    for (const auto& [passed, playable] : offers) {
        winUpTo(passed);
        EXPECT_EQ(map.getPlayableMissionID(), playable) << passed;
    }

    // The loop ended at 220, so the levels are cleared to make 30 the furthest win. Gate 3 stands
    // after mission 30; once it is bought and unlocked, 31 is offered.
    player.clearLevelData();
    winUpTo(30);
    player.buyBlock(3, 3, LocalServer::BlockData::PaidWithCash);
    player.setUnlocked(3);
    EXPECT_EQ(map.getPlayableMissionID(), 31u);
    EXPECT_THAT(log.faults, IsEmpty());
}

// The map's script, and the result panel's retry, may still offer the missions of the save before a login.
TEST_F(MapTest, OpensNoMissionThatTheSaveHasNotReached) {
    winUpTo(45);
    app.runLoading();
    struct Tap {
        unsigned won;
        bool gateOpen; ///< The gate after mission 40.
        int mission;
        int booster;
        bool opens;
    };
    // With one win, mission 2 is next and 3 is out of reach, with or without a booster. With 40
    // wins, 41 needs the open gate, while 40 can be replayed. With 39 wins, 40 lies before the
    // gate and opens.
    const Tap taps[] = {
        {1, false, 3, 0, false},   {1, false, 3, -1031, false}, {1, false, 2, 0, true},
        {40, false, 41, 0, false}, {40, false, 40, 0, true},    {40, true, 41, 0, true},
        {39, false, 40, 0, true},
    };
    for (const auto& [won, gateOpen, mission, booster, opens] : taps) {
        // A panel left from the tap before would make isPanelShowing() true whatever this tap did.
        PanelManager::sharePanelManager()->removeAllPanel();
        player.clearLevelData();
        winUpTo(won);
        player.setAllBlockData(gateOpen ? LocalServer::AllBlockData{{4, {{}, true}}}
                                        : LocalServer::AllBlockData{});
        test::runFor(0.1f);
        rt::script::runString(rt::format("MapBG.openPanel('waypoint', %d, %d)", mission, booster));
        test::runFor(1);
        EXPECT_EQ(PanelManager::sharePanelManager()->isPanelShowing(), opens)
            << won << (gateOpen ? " open " : " shut ") << mission << " " << booster;
    }
}

// A login while the result panel is up may bring a save that has not reached the mission just played.
TEST_F(MapTest, RetriesTheMissionOnlyWhenTheSaveMayPlayIt) {
    winUpTo(45);
    app.runLoading();
    // Wraps the real openPanel, noting its first two arguments and passing all of them on. `asked`
    // has to hold a string by the time the wrapper runs, because Lua cannot append to nil.
    rt::script::runString(R"lua(
        local open = MapBG.openPanel
        function MapBG.openPanel(kind, n, ...) asked = asked .. kind .. n .. " "; return open(kind, n, ...) end
    )lua");
    // With 45 wins mission 41 may be played and the retry asks for it; with 40 it must ask for
    // nothing. The space at the end is the wrapper's.
    const std::pair<unsigned, const char*> retries[] = {{45, "waypoint41 "}, {40, ""}};
    for (const auto& [won, asked] : retries) {
        PanelManager::sharePanelManager()->removeAllPanel();
        winUpTo(45);
        map.hideMap();
        SettlementHelper::getInstance()->debug_autoPassMission(41, false);
        map.showMap();
        SettlementPanel* panel = nullptr;
        ASSERT_TRUE(test::runUntil([&] {
            for (rt::Node* node : UIManager::shared()->getPanelLayer()->children())
                if (!panel) panel = dynamic_cast<SettlementPanel*>(node);
            return panel != nullptr;
        }));

        winUpTo(won);
        rt::script::runString("asked = ''");
        panel->onTouchRetry();
        test::runFor(3);
        EXPECT_EQ(eval("asked"), asked) << won;
    }
}

TEST_F(MapTest, KeepsOnlyTheSceneryNearTheView) {
    // Asks the cache by file name and looks one region past 22, the last one scrolled to, so that
    // a neighbour loaded there would be counted too.
    const auto loadedRegions = [] {
        std::vector<int> loaded;
        for (int region = 1; region <= 23; ++region)
            if (rt::TextureCache::shared().find(rt::format("map/regions/%d.jpg", region)))
                loaded.push_back(region);
        return loaded;
    };
    app.runLoading();
    for (int region = 1; region <= 22; ++region) {
        map.scrollMapToRegion(region);
        test::runFor(1);
        EXPECT_EQ(map.getBGLayer()->getCurRegion(), unsigned(region));
        // Three leaves room for the region in view and two others; if nothing were unloaded, the
        // count would pass that within a few steps of the loop.
        EXPECT_THAT(loadedRegions(),
                    testing::AllOf(testing::Contains(region), testing::SizeIs(testing::Le(3u))));
    }
    map.hideMap();
    test::runFor(1);
    EXPECT_THAT(loadedRegions(), IsEmpty());
    EXPECT_THAT(log.faults, IsEmpty());
}

TEST_F(MapTest, TheTutorialMakesWayForAPanelAndForNewProgress) {
    const FTUEManager& tutorial = *FTUEManager::shared();
    winUpTo(8);
    app.runLoading();
    ASSERT_TRUE(test::runUntil([&] { return tutorial.getCurrentId() == 91; }));

    PanelBase* panel = openPanel();
    EXPECT_FALSE(tutorial.isShowing());
    panel->exit();
    ASSERT_TRUE(test::runUntil([&] { return tutorial.getCurrentId() == 91; }));

    // At 35 wins lesson 91 no longer fits the progress, so it must end although nobody went
    // through it.
    winUpTo(35);
    test::runFor(1);
    EXPECT_FALSE(tutorial.isShowing());
}

TEST_F(MapTest, TheMapsLessonWaitsOnTheMapWhileThePlayerIsAtTheTitle) {
    const FTUEManager& tutorial = *FTUEManager::shared();
    winUpTo(8);
    app.runLoading();
    ASSERT_TRUE(test::runUntil([&] { return tutorial.getCurrentId() == 91; }));

    map.getUILayer()->mapToTitle();
    test::runFor(1);
    EXPECT_FALSE(tutorial.isShowing());
    app.runLoading();
    EXPECT_TRUE(test::runUntil([&] { return tutorial.getCurrentId() == 91; }));
}

// The debug tools' way into a mission takes the title away first.
TEST_F(MapTest, TheDebugWayIntoAMissionEndsOnTheMapWhenNoMissionIsPlayed) {
    Config::setDebugMode(true);
    // The mission is set before the restart, so that the new title finds it. Title and button are
    // looked up anew at each try, because the restart replaces them and the button may not take
    // touches at first. A failed ASSERT in here leaves the lambda, not the test.
    const auto enterMission = [&](int mission) {
        Config::edit("debug_enterMission").set(mission);
        app.restart();
        rt::ui::Widget* button = nullptr;
        ASSERT_TRUE(test::runUntil([&] {
            TitleLayer* title = UIManager::shared()->getTitleLayer();
            button = title ? title->find<rt::ui::Widget>("1") : nullptr;
            return button && button->isTouchable();
        }));
        button->injectTouch(rt::TouchPhase::Began);
        button->injectTouch(rt::TouchPhase::Ended);
        test::runFor(1);
    };

    // Mission 1 opens its ready panel with no map behind it, so closing that panel has to bring
    // the map up.
    enterMission(1);
    MissionReadyPanel* panel = nullptr;
    for (rt::Node* node : UIManager::shared()->getPanelLayer()->children())
        if (!panel) panel = dynamic_cast<MissionReadyPanel*>(node);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(map.isShown());
    panel->onTouchClose();
    EXPECT_TRUE(test::runUntil([&] { return map.isShown(); }));

    // Before the boot has loaded what the screens need, whose end must not bring the title's state back.
    enterMission(999);
    EXPECT_TRUE(test::runUntil([&] { return map.isShown(); }));
    test::runFor(3);
    EXPECT_EQ(UIManager::shared()->getTitleLayer(), nullptr);
    EXPECT_EQ(UIManager::shared()->getState(), UIManager::State::Map);
    Config::setDebugMode(false);
}

// In debug mode a cancelled touch on the coins opens the cheats; a lesson that begins under the finger
// cancels it.
TEST_F(MapTest, ALessonThatCancelsATouchOnTheCoinsOpensNoCheatsOverItsTarget) {
    Config::setDebugMode(true);
    winUpTo(8);
    app.runLoading();
    // Without a lesson this cancel would open the cheats, as the next test shows, so the lesson is
    // waited for first.
    ASSERT_TRUE(test::runUntil([] { return FTUEManager::shared()->getCurrentId() == 91; }));

    auto* coins = map.getUILayer()->getWidget()->find<rt::ui::Widget>("coin_bar");
    ASSERT_TRUE(coins);
    coins->injectTouch(rt::TouchPhase::Cancelled);
    test::runFor(1);
    EXPECT_FALSE(rt::Director::shared().scene()->find("changeMission_btn"));
    Config::setDebugMode(false);
}

TEST_F(MapTest, TheCheatsOpenOnlyForAFingerThatSlidesOffTheCoinsAndLeaveWithTheMap) {
    Config::setDebugMode(true);
    app.runLoading();
    test::runFor(2);
    // A running lesson would keep the cheats shut too, and the panel's part in it could not be
    // told apart.
    ASSERT_FALSE(FTUEManager::shared()->isShowing());
    auto* coins = map.getUILayer()->getWidget()->find<rt::ui::Widget>("coin_bar");
    ASSERT_TRUE(coins);
    const auto cheatsAfterACancel = [&] {
        coins->injectTouch(rt::TouchPhase::Cancelled);
        test::runFor(1);
        return rt::Director::shared().scene()->find("changeMission_btn") != nullptr;
    };

    PanelBase* panel = openPanel();
    EXPECT_FALSE(cheatsAfterACancel());
    panel->exit();
    test::runFor(1);
    EXPECT_TRUE(cheatsAfterACancel());

    // Left over a mission, they would cover its lessons' targets, and the lessons their close button.
    map.hideMap();
    test::runFor(1);
    EXPECT_FALSE(rt::Director::shared().scene()->find("changeMission_btn"));
    Config::setDebugMode(false);
}

// Left open under the lesson, the cheats would cover its target, and the lesson their close button.
TEST_F(MapTest, TheMapsLessonPutsTheCheatsAway) {
    Config::setDebugMode(true);
    // One win short of the eight that make lesson 91 due. The recording script just notes its
    // calls, so the test asks for the lesson itself through Map.node.
    winUpTo(7);
    recordScriptCalls();
    app.runLoading();
    test::runFor(2);
    auto* coins = map.getUILayer()->getWidget()->find<rt::ui::Widget>("coin_bar");
    ASSERT_TRUE(coins);
    coins->injectTouch(rt::TouchPhase::Cancelled);
    test::runFor(1);
    ASSERT_TRUE(rt::Director::shared().scene()->find("changeMission_btn"));

    // With no lesson due they stay.
    rt::script::runString("Map.node:ftue('show')");
    test::runFor(1);
    EXPECT_FALSE(FTUEManager::shared()->isShowing());
    EXPECT_TRUE(rt::Director::shared().scene()->find("changeMission_btn"));

    winUpTo(8);
    rt::script::runString("Map.node:ftue('show')");
    test::runFor(1);
    EXPECT_EQ(FTUEManager::shared()->getCurrentId(), 91);
    EXPECT_FALSE(rt::Director::shared().scene()->find("changeMission_btn"));
    Config::setDebugMode(false);
}

// The lesson goes on inside the wheel's panel, which no other button of the bar may open instead.
TEST_F(MapTest, TheWheelsLessonLetsNoTouchThroughToTheButtonsBesideTheWheel) {
    const FTUEManager& tutorial = *FTUEManager::shared();
    winUpTo(25);
    app.runLoading();
    ASSERT_TRUE(test::runUntil([&] { return tutorial.getCurrentId() == 261; }));
    test::runFor(2);
    rt::Node* bar = map.getUILayer()->getWidget();
    const auto boundsOf = [&](const char* name) {
        const rt::ui::Widget* button = bar->find<rt::ui::Widget>(name);
        return button ? button->worldBounds() : rt::Rect();
    };
    const rt::Rect wheel = boundsOf("wheel_btn");
    ASSERT_NE(wheel, rt::Rect());

    for (const char* name : {"dailyBonus_btn", "firstGift_btn"}) {
        const rt::Rect button = boundsOf(name);
        ASSERT_NE(button, rt::Rect()) << name;
        // y grows upward. Each tap lands one unit inside the edge that faces the wheel, where too
        // large an opening in the lesson's cover would let it through: a button spanning y 100 to
        // 180 is tapped at 179 when it lies below the wheel and at 101 otherwise.
        const bool below = button.centre().y < wheel.centre().y;
        test::finger::tap({button.centre().x, below ? button.maxY() - 1 : button.y + 1});
        test::runFor(1);
        EXPECT_EQ(tutorial.getCurrentId(), 261) << name;
        EXPECT_FALSE(PanelManager::sharePanelManager()->isPanelShowing()) << name;
    }

    test::finger::tap(wheel.centre());
    test::runFor(1);
    EXPECT_EQ(tutorial.getCurrentId(), 262);
}

TEST_F(MapTest, ComesBackFromTheTitleAndAfterARestart) {
    winUpTo(20);
    app.runLoading();
    // Both ways back lead to the title, which gets three seconds to appear. After 20 wins the gate
    // after mission 20 is still shut, so gate_2 must be drawn again.
    const auto playAgain = [&] {
        test::runFor(3);
        ASSERT_NE(UIManager::shared()->getTitleLayer(), nullptr);
        app.runLoading();
        test::runFor(1);
        EXPECT_EQ(UIManager::shared()->getTitleLayer(), nullptr);
        EXPECT_FALSE(PanelManager::sharePanelManager()->isPanelShowing());
        const rt::Node* gate = map.getBGLayer()->find("gate_2");
        EXPECT_TRUE(gate && gate->isShown());
    };
    map.getUILayer()->mapToTitle();
    playAgain();
    app.restart();
    playAgain();
    EXPECT_THAT(log.faults, IsEmpty());
}

// A restart empties the caches, and the board's pieces must be loaded again for the next mission.
TEST_F(MapTest, AMissionAfterARestartHasItsPieces) {
    winUpTo(20);
    // The mission has to be parsed before mapToMission(), and the board appears some frames after
    // that call, so it is waited for.
    const auto playAMission = [&] {
        app.runLoading();
        ASSERT_TRUE(MissionManager::sharedManager()->missionParse(20));
        app.mapToMission(20);
        ASSERT_TRUE(test::runUntil([] { return GameManager::shared()->getGridContainerNode() != nullptr; }));
        test::runFor(1);
        app.missionToMapLoad();
    };
    playAMission();
    app.restart();
    test::runFor(3);
    playAMission();
    EXPECT_THAT(log.faults, IsEmpty());
}

// A block update can come in while a mission is played; its board goes with the art that the restart empties.
TEST_F(MapTest, ARestartDuringAMissionTakesItsBoardAway) {
    winUpTo(20);
    app.runLoading();
    ASSERT_TRUE(MissionManager::sharedManager()->missionParse(20));
    app.mapToMission(20);
    ASSERT_TRUE(test::runUntil([] { return GameManager::shared()->getGridContainerNode() != nullptr; }));
    test::runFor(10);
    // Taken while the board still exists, because the tap below aims at where it was.
    const rt::Vec2 cell = GameManager::shared()->getGridContainerNode()->cellWorldPosition({3, 3});
    app.restart();
    // So short a wait puts the tap in the midst of the restart, when a board left behind could
    // still react to it.
    test::runFor(0.1f);
    test::finger::tap(cell);
    test::runFor(3);
    EXPECT_EQ(GameManager::shared()->getGridContainerNode(), nullptr);
    EXPECT_THAT(log.faults, IsEmpty());
}

TEST_F(MapTest, ARestartTakesAMissionsDisplayAway) {
    ASSERT_TRUE(MissionManager::sharedManager()->missionParse(1));
    ItemFactroy::getInstance()->bindMaterial();
    MissionController::getInstance()->initMissionUI(UIManager::shared()->getPanelLayer(), 0);
    MissionController::getInstance()->showMissionUI({});
    // Searches the scene at each call, since a kept pointer would dangle after the restart.
    const auto boosters = [] { return rt::Director::shared().scene()->find("booster1_panel"); };
    ASSERT_NE(boosters(), nullptr);
    app.restart();
    test::runFor(3);
    EXPECT_EQ(boosters(), nullptr);
}

TEST_F(MapTest, TheBarShowsLivesAndCountsDownToTheNext) {
    app.runLoading();
    rt::Node* bar = map.getUILayer()->getWidget();
    auto* add = bar->find<rt::ui::Widget>("add");
    auto* slot = bar->find<rt::ui::Image>("heart6");
    // A new player has all five lives, so nothing can be added and no time counts down; the sixth
    // slot is locked and takes touches.
    EXPECT_FALSE(add->isEnabled());
    EXPECT_FALSE(bar->find("time_bg")->isVisible());
    EXPECT_TRUE(slot->isTouchable());
    EXPECT_EQ(slot->imageName(), "graphResources/heartLocked.png");

    player.subEnergy();
    // A life takes 30 minutes: 1800 - 100.5 leaves 1699.5 seconds, or 28:19.5. That shows as 28:20
    // or 28:19, and 28:21 allows for a late tick.
    test::runFor(100.5f);
    EXPECT_THAT(barText("time"), testing::AnyOf("28:20", "28:19", "28:21"));
    EXPECT_TRUE(add->isEnabled());
    EXPECT_EQ(add->position(), bar->find("heart5")->position());

    // The upgrade opens the sixth slot, and maxEnergy() fills every heart, which ends the
    // countdown.
    player.upgradeMaxEnergy();
    player.maxEnergy();
    EXPECT_FALSE(slot->isTouchable());
    EXPECT_EQ(slot->imageName(), "graphResources/heart.png");
    EXPECT_FALSE(bar->find("time_bg")->isVisible());
}

rt::ui::Widget* placeholderFor(const std::string& armature) {
    auto* layout = rt::make<rt::ui::Widget>();
    layout->addChild(rt::make<rt::ui::Widget>());
    layout->children()[0]->setName(armature);
    return layout;
}

TEST_F(MapTest, AnAnimationNodeLoadsPausesAndUnloads) {
    using Node = MapAnimationNode;
    const rt::Ref<Node> node = rt::make<Node>();
    int loads = 0;
    node->loadWithWidget(placeholderFor("kelp"), [&](Node*) { ++loads; });
    // Loading goes on over several frames; until it is done there is nothing to pause, and
    // pauseAll() says false.
    ASSERT_EQ(node->getStatus(), Node::Loading);
    EXPECT_FALSE(node->pauseAll());

    // Unloading does not stop the files from arriving, but the late result must be thrown away: no
    // child is added, the status stays Loading, and the first callback is not run, which is why
    // `loads` is 1 and not 2 at the end.
    node->unload();
    ASSERT_TRUE(test::runUntil([] { return rt::TextureCache::shared().find("map/map.png") != nullptr; }));
    test::runFor(0.5f);
    EXPECT_EQ(node->getStatus(), Node::Loading);
    EXPECT_THAT(node->children(), IsEmpty());

    node->loadWithWidget(placeholderFor("kelp"), [&](Node*) { ++loads; });
    ASSERT_TRUE(test::runUntil([&] { return node->getStatus() == Node::Done; }));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(node->children().size(), 1u);
    // Resuming what is not paused gives false; after a pause the same call gives true.
    EXPECT_FALSE(node->resumeAll());
    EXPECT_TRUE(node->pauseAll());
    EXPECT_TRUE(node->resumeAll());
    EXPECT_EQ(node->getStatus(), Node::Done);
}

TEST_F(MapTest, AnAnimationNodeWithAMissingFileDoesNotHoldItself) {
    // No owning reference is kept here, so a loader or callback that held the node after the
    // failure would show as a node still alive two frames later.
    const rt::Weak<MapAnimationNode> node = rt::make<MapAnimationNode>();
    node->loadWithWidget(placeholderFor("nothing"), {});
    EXPECT_EQ(node->getStatus(), MapAnimationNode::Loading);
    test::runFrames(2);
    EXPECT_FALSE(node);
}

} // namespace
