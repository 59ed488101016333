/*
 * Opens panels, a mission and its intro while their layout files are broken, and checks that the
 * player can still get on. The fixture boots a loaded game and puts a folder of its own first in
 * the search paths; each test writes broken layouts there before it opens what uses them. A shared
 * check then wants a logged fault and no panel left, while the intro's test waits for the exit
 * event instead. Each test runs once for either kind of damage.
 */
#include "engine/util/GUIUtil.h"
#include "game/components/goal/GoalPanel.h"
#include "game/components/mapNavigator/MapNavigatorPanel.h"
#include "game/components/missionready/MissionReadyPanel.h"
#include "game/components/panel/PanelManager.h"
#include "game/components/settlement/BeatFriendPanel.h"
#include "game/components/settlement/PassFriendPanel.h"
#include "game/components/settlement/SettlementPanel.h"
#include "game/main/GameManager.h"
#include "game/main/MainApplication.h"
#include "game/main/MissionManager.h"
#include "game/main/TipsManager.h"
#include "game/main/UIManager.h"
#include "runtime/assets/Files.h"
#include "runtime/input/Input.h"
#include "tests/support/Game.h"

#include <gtest/gtest.h>

namespace {

// Unreadable is a lone brace, on which parsing fails. OnlyAFrame parses, but holds a root with a
// single child, so code that looks up another widget by name finds none.
enum class Damage : char { Unreadable, OnlyAFrame };

constexpr const char* onlyAFrame = R"({"widgetTree": {"classname": "Panel", "options": {}, "children": [
    {"classname": "Panel", "options": {"name": "action_panel"}}]}})";

struct DamagedLayout : testing::TestWithParam<Damage> {
    DamagedLayout() {
        test::bootGame();
        app().runLoading();
        test::runFor(2);
        panels.removeAllPanel();

        // With the new folder in front, a file written there hides the game's own of the same
        // name, while other names still resolve as before.
        std::vector<std::string> paths = rt::files::searchPaths();
        paths.insert(paths.begin(), test::tempDir() + "damaged/");
        rt::files::setSearchPaths(paths);
    }

    static MainApplication& app() { return *MainApplication::sharedApp(); }
    static void damage(std::initializer_list<std::string> layouts) {
        for (const std::string& layout : layouts)
            test::writeFile("damaged/" + layout, GetParam() == Damage::Unreadable ? "{" : onlyAFrame);
        // Comes after the writing, so that no layout kept from before the damage is used again.
        GUIUtil::getInstance()->purgeAll();
    }
    /// Whatever has opened must have been complained of, and must close by the back key.
    void expectAWayOut(const char* what) {
        SCOPED_TRACE(what);
        test::runFor(1.5f);
        // The damage may have kept the panel from opening at all. The key is then not sent, since
        // with no panel to take it, it would go to the screen beneath.
        if (panels.isPanelShowing()) rt::Input::shared().key(rt::Key::Back);
        test::runFor(1.5f);
        EXPECT_FALSE(panels.isPanelShowing());
        // The exchange empties the list, so each call needs a fault logged since the one before
        // it; an early fault cannot satisfy the later calls.
        EXPECT_FALSE(std::exchange(log.faults, {}).empty());
    }

    PanelManager& panels = *PanelManager::sharePanelManager();
    UIManager& ui = *UIManager::shared();
    test::LogCapture log;
};

TEST_P(DamagedLayout, LeavesTheMapUsable) {
    damage({"mapNavigatorCell.json", "missionReadyBooster.json", "rank.json"});
    MapNavigatorPanel::show();
    expectAWayOut("thumbnails");
    MissionReadyPanel::show(1);
    test::runFor(0.1f);
    if (GetParam() == Damage::OnlyAFrame) {
        // A slot without its tick is told of when it is made, not when it is first selected.
        EXPECT_TRUE(log.contains("PreGameBoosterUI::init() gou_img missing."));
    }
    rt::Input::shared().key(rt::Key::Back);
    expectAWayOut("slots and ranking");

    // The three files damaged above stay so, as nothing rewrites them; these are added to them.
    damage({"mapNavigator.json", "tipsDialog.json", "beatFriend.json", "passFriend.json",
            "settlementSuccess.json", "settlementFail.json", "settlementRecommendBooster.json"});
    MapNavigatorPanel::show();
    expectAWayOut("navigator");
    TipsManager::shared()->showTips("title", "text", {300, 300}, 1, -1);
    expectAWayOut("tip");
    panels.addPanel(BeatFriendPanel::create(), PanelManager::Blocking);
    expectAWayOut("beaten friends");
    panels.addPanel(PassFriendPanel::create(), PanelManager::Blocking);
    expectAWayOut("passed friends");
    using Type = SettlementPanel::Type;
    // Each check leaves the screen empty, so the next result, though blocking, comes up without
    // waiting its turn.
    for (const Type type : {Type::Success, Type::Fail, Type::RecommendBoosters}) {
        panels.addPanel(SettlementPanel::create(type), PanelManager::Blocking);
        expectAWayOut("result");
    }
}

TEST_P(DamagedLayout, LetsAMissionStartAndEnd) {
    damage({"goals.json", "missionUI.ExportJson", "noStep.json"});
    ASSERT_TRUE(MissionManager::sharedManager()->missionParse(19));
    app().mapToMission(19);
    // Reaching the mission state is not enough: the test goes on only when touches are allowed
    // again as well.
    ASSERT_TRUE(test::runUntil(
        [&] { return ui.getState() == UIManager::State::Mission && !ui.isTouchForbidden(); }, 20));

    bool answered = false;
    ui.inGameShowAddStepPanel([&] { answered = true; });
    expectAWayOut("offer");
    // The caller of the offer learns the outcome only through this callback, so it has to come
    // however the panel fares.
    EXPECT_TRUE(answered);

    GameManager::shared()->exitGame();
    EXPECT_TRUE(test::runUntil([&] { return ui.getState() == UIManager::State::Map; }));
}

TEST_P(DamagedLayout, TheMissionsIntroPlaysWithoutItsGoals) {
    damage({"goals.json"});
    ASSERT_TRUE(MissionManager::sharedManager()->missionParse(19));
    GoalPanel* intro = GoalPanel::create();
    ASSERT_TRUE(intro);
    bool exited = false;
    intro->addExitEvent([&] { exited = true; });
    panels.addPanel(intro, PanelManager::NonBlocking);
    test::runFor(1);
    EXPECT_TRUE(intro->find("quanbingdonghua3"));
    EXPECT_TRUE(intro->find("WaterAnimation"));
    EXPECT_TRUE(test::runUntil([&] { return exited; }));
    // Only the lone brace is reported as a failure to open; the frame parses, so this message is
    // not asked of it.
    if (GetParam() == Damage::Unreadable) {
        EXPECT_TRUE(log.contains("open 'goals.json' failed!"));
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedLayout, testing::Values(Damage::Unreadable, Damage::OnlyAFrame),
                         [](const auto& info) {
                             // Becomes the end of the test's name, for which gtest wants unique
                             // text of letters, digits and underscores.
                             return info.param == Damage::Unreadable ? "Unreadable" : "OnlyAFrame";
                         });

} // namespace
