/*
 * Drives the menus of the booted game by touch and checks what the panels show, what is sent out
 * and what happens when answers come late. Each test starts logged in with no panel open and fails
 * at the end if the log holds a fault. The helpers find widgets by name in the panel layer and let
 * simulated time pass after a touch, so that the next check sees its effect. Delays and counts on
 * the platform side are set and read through java commands.
 */
#include "Config.h"
#include "engine/app/UserData.h"
#include "engine/fontfactory/FontNode.h"
#include "engine/social/Social.h"
#include "game/components/connection/SocialConnectPanel.h"
#include "game/components/dailybonus/DailyBonusHelper.h"
#include "game/components/help/HelpPanel.h"
#include "game/components/inviteFriends/InviteFriendsHelp.h"
#include "game/components/lives/EnergyHelper.h"
#include "game/components/mail/MailHelper.h"
#include "game/components/mail/MessageUI.h"
#include "game/components/panel/PanelManager.h"
#include "game/components/setting/Setting.h"
#include "game/components/showfriends/FriendCell.h"
#include "game/components/showfriends/ShowFriends.h"
#include "game/components/test/AdTestLayer.h"
#include "game/data/Mission.h"
#include "game/gameui/layer/TestLayer.h"
#include "game/main/GameManager.h"
#include "game/main/MissionManager.h"
#include "game/main/UIManager.h"
#include "runtime/core/Clock.h"
#include "runtime/input/Input.h"
#include "runtime/ui/CheckBox.h"
#include "runtime/ui/TextField.h"
#include "tests/support/Finger.h"
#include "tests/support/Phone.h"

namespace {

using test::runFor;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using State = ShowFriends::State;
using Texts = std::vector<std::string>;

/// The booted game, logged in, with a clear screen.
struct Menus : test::Phone {
    void SetUp() override {
        startJava();
        test::bootGame({.dataHost = servers->gameUrl(), .updateHost = servers->updateUrl()});
        runFor(3);
        ASSERT_TRUE(Social::shared()->isLogined(true));
        panels().removeAllPanel();
    }
    void TearDown() override {
        EXPECT_THAT(log.faults, IsEmpty());
        Phone::TearDown();
    }

    static PanelManager& panels() { return *PanelManager::sharePanelManager(); }
    static rt::Node& screen() { return *UIManager::shared()->getPanelLayer(); }
    static void show(PanelBase* panel) {
        panels().addPanel(panel, PanelManager::NonBlocking);
        runFor(1);
    }
    // A missing node ends this function alone and marks the test failed; the test goes on with its
    // next line.
    static void tap(rt::Node* node) {
        ASSERT_TRUE(node);
        test::finger::tap(node->worldBounds().centre());
        runFor(1);
    }
    static void tap(const char* name) { tap(screen().find(name)); }
    // The label must exist, and its text must be its last child; a child of another type makes the
    // cast throw.
    static std::string textOf(const char* label, rt::Node& within = screen()) {
        return dynamic_cast<FontNode&>(*within.find(label)->children().back()).getText();
    }

    static rt::ui::TableView& table() {
        return dynamic_cast<rt::ui::TableView&>(*screen().find("bg_img")->children().back());
    }
    /// A label's text in each row, for a list that is at its top.
    static Texts rows(const char* label) {
        Texts texts;
        // Ends at the first row without a cell, so rows outside the view are not read.
        for (int row = 0; rt::Node* cell = table().cellAt(row); ++row) texts.push_back(textOf(label, *cell));
        return texts;
    }

    void pick(State mode, Texts excluded = {}) {
        ShowFriends::showMultiFriends(mode, "Social_requestDialog_title", excluded,
                                      [this](State state, Texts ids) { answers.emplace_back(state, ids); });
        runFor(1);
    }
    static void type(const char* text) {
        tap("searchBox");
        rt::Input::shared().text(text);
        runFor(0.1f);
    }

    std::vector<std::pair<State, Texts>> answers;
};

// Makes one mail for each character, used as both its id and its text: abc gives the mails a, b
// and c.
std::vector<AppMessage> mails(std::string_view ids) {
    std::vector<AppMessage> messages(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) messages[i].id = messages[i].text = ids[i];
    return messages;
}

TEST_F(Menus, MailThatArrivesDuringTheEntranceWaitsAndKeepsTheOldRowsInPlace) {
    MessageUI* box = MessageUI::create();
    box->setMails(mails("abc"));
    show(box);
    // Two lists come during the entrance and the later one counts, so x does not show. Of the old
    // rows a and c stay in their order, b goes, and the new d, e and f follow.
    box->setMails(mails("x"));
    box->setMails(mails("dcaef"));
    EXPECT_THAT(rows("content_lbf"), ElementsAre("a", "b", "c"));

    const float top = screen().find("listStrip_img")->position().y;
    runFor(1.2f);
    EXPECT_THAT(rows("content_lbf"), ElementsAre("a", "c", "d", "e", "f"));
    EXPECT_EQ(screen().find("listStrip_img")->position().y, top) << "five rows fill the view exactly";
}

TEST_F(Menus, TheMailboxOpensAgainAfterItWasDropped) {
    for (int round = 0; round < 2; ++round) {
        MailHelper::getInstance()->showMailPanel();
        runFor(3);
        EXPECT_EQ(rows("content_lbf").size(), 3u);
        panels().removeAllPanel();
        runFor(0.1f);
    }
}

TEST_F(Menus, MailIsPolledAndForgottenAtALogout) {
    // Counts requests of all kinds to the game server, so a stray one would upset the numbers too.
    // The next poll falls between 590 and 602 seconds after the first count.
    const auto requests = [&] { return servers->requests(Endpoint::Game).size(); };
    const auto before = requests();
    runFor(590);
    EXPECT_EQ(requests(), before);
    runFor(12);
    EXPECT_EQ(requests(), before + 1);

    Social::shared()->logout();
    MailHelper::getInstance()->showMailPanel();
    EXPECT_THAT(rows("content_lbf"), IsEmpty());
}

TEST_F(Menus, ThePickerListsPlayersFirstAndAnswersInTheOrderOfTicking) {
    pick(State::All, {"7002", "7101", "7102", "7103", "7104", "7105", "7106", "7109", "7110"});
    EXPECT_THAT(rows("name_lbf"), ElementsAre("Kai Moana", "Priya Sagar", "Gus Pebble", "Hana Minato"));
    // Row 1 is ticked and unticked again, which leaves row 3 before row 0; the answer keeps that
    // order and not the order of the list.
    for (int row : {3, 1, 0, 1}) tap(table().cellAt(row));
    tap("select_btn");
    EXPECT_THAT(answers, ElementsAre(std::pair(State::Confirmed, Texts{"7111", "7108"})));
}

TEST_F(Menus, AFriendAskedForALifeIsLeftOutOfThePickerForADayOnly) {
    Texts excluded;
    AppEvent::add(AppEvent::FriendPicker, "test",
                  [&](AppEvent* event) { excluded = dynamic_cast<Social::Event&>(*event).ids; });
    const auto askFriends = [&] {
        panels().removeAllPanel();
        EnergyHelper::getInstance()->showAddEnergyPanel(false);
        runFor(2);
        // A marker value, so a picker that does not open is told apart from one that excludes
        // nobody.
        excluded = {"none yet"};
        tap("askfriend_btn");
        return excluded;
    };

    player().saveAskHeartTime("7101");
    rt::clock::advance(FBUserData::HeartWindow / 2);
    player().saveAskHeartTime("7102");
    EXPECT_THAT(askFriends(), ElementsAre("7101", "7102"));
    // The first request is now a full window old and drops out, while the second is half a window
    // old and stays.
    rt::clock::advance(FBUserData::HeartWindow / 2);
    EXPECT_THAT(askFriends(), ElementsAre("7102"));
}

TEST_F(Menus, ARecycledRowShowsOnlyItsOwnTickAndPhoto) {
    pick(State::All);
    tap(table().cellAt(0));
    // Goes to both ends of the list, so that cells are reused for other rows. The tick may show
    // only on row 0, and a photo must replace the one before it, not join it.
    for (const float y : {0.f, table().minOffset().y}) {
        table().setOffset({0, y});
        for (rt::Node* cell : table().content().children()) {
            EXPECT_EQ(cell->find("gou_img")->isVisible(), cell == table().cellAt(0));
            EXPECT_EQ(cell->find("photo_img")->children().size(), 1u);
        }
    }
}

TEST_F(Menus, ASearchKeepsTheTicksOnlyWhileItShowsOne) {
    pick(State::NotInstalled);
    for (int row : {0, 1}) tap(table().cellAt(row));
    // Two ticks are set, and the search leaves one row in view while the count stays 2. Once the
    // text is erased, all four rows are back and the count is 0.
    type("gus");
    EXPECT_THAT(rows("name_lbf"), ElementsAre("Gus Pebble"));
    EXPECT_EQ(textOf("ok_lbf"), "Invite (2)");
    type("\b\b\b");
    EXPECT_EQ(rows("name_lbf").size(), 4u);
    EXPECT_EQ(textOf("ok_lbf"), "Invite (0)");
}

TEST_F(Menus, APickerThatOpensWhileFriendsLoadFillsWhenTheyArrive) {
    // Holds the friends back for 3 seconds, so the picker opens without them. Its excluded id
    // still applies when they arrive: three of the four rows remain.
    java("delay Tango.GetFriends 3");
    Social::shared()->logout();
    logIn("tango");
    panels().removeAllPanel();
    pick(State::NotInstalled, {"7112"});
    EXPECT_THAT(textOf("noFriend_lbf"), HasSubstr("Looking"));
    runFor(1);
    EXPECT_THAT(rows("name_lbf"), ElementsAre("Hana Minato", "Tomás Playa", "Olive Brook"));
}

TEST_F(Menus, TheInvitationGoesToTheTickedFriendsAndThenCloses) {
    InviteFriendsHelp::getInstance()->addInviteFriendsPanel();
    runFor(1);
    // Nothing is ticked yet, so this press must send nothing.
    tap("invite_btn");
    EXPECT_EQ(java("count share"), "0");

    tap("selectAll_cb");
    // Unticking one friend has to clear the box for all as well.
    tap(screen().find("cell1")->find("select_cb"));
    EXPECT_FALSE(screen().find<rt::ui::CheckBox>("selectAll_cb")->isChecked());
    EXPECT_THAT(InviteFriendsHelp::getInstance()->getInviteFriends(), ElementsAre("7109", "7111", "7112"));
    tap("invite_btn");
    runFor(1);
    EXPECT_THAT(java("list share"), HasSubstr("7111"));
    EXPECT_FALSE(panels().isPanelShowing());
}

TEST_F(Menus, AnEmptySeatOfTheInvitationTakesAFriendAgain) {
    InviteFriendsHelp& help = *InviteFriendsHelp::getInstance();
    Social::shared()->logout();
    help.addInviteFriendsPanel();
    help.refreshCell();
    // The same box is looked at before and after the login, so refreshCell has to undo the locked
    // state on it.
    const auto* box = screen().find<rt::ui::CheckBox>("select_cb");
    EXPECT_TRUE(box->program() && !box->isTouchable());

    logIn("tango");
    help.refreshCell();
    EXPECT_TRUE(!box->program() && box->isTouchable());
}

TEST_F(Menus, LateAnswersFindTheirPanelsGone) {
    java("delay Tango.Share 3");
    InviteFriendsHelp::getInstance()->addInviteFriendsPanel();
    runFor(1);
    // Each tap lets a second pass, so the panel is told to close before the answer comes, 3
    // seconds after the invitation.
    for (const char* button : {"selectAll_cb", "invite_btn", "close_btn"}) tap(button);
    runFor(3);
    EXPECT_EQ(java("count share"), "1");

    java("delay Tango.Login 3");
    Social::shared()->logout();
    show(SocialConnectPanel::create("FBConnect_text", {}));
    tap("btntango");
    // The login goes on without its panel and must still succeed.
    panels().removeAllPanel();
    runFor(5);
    EXPECT_TRUE(Social::shared()->isLogined(true));
}

TEST_F(Menus, ConnectingClosesThePanelWhenTheLoginHasHappenedMeanwhile) {
    Social::shared()->logout();
    SocialConnectPanel* connect = SocialConnectPanel::create("FBConnect_text", {});
    show(connect);
    logIn("tango");
    // Touches the button directly; as the login is already there, the press closes the panel.
    connect->widget("btntango")->injectTouch(rt::TouchPhase::Ended);
    EXPECT_TRUE(connect->isClosing());
}

TEST_F(Menus, AnEmptyGuideHasNoPageToTurnTo) {
    // An empty table makes a guide of no pages, and the arrow must leave the index at 1.
    Config::edit("helpPanel").setType(LuaVal::Type::Table);
    Help::getInstance()->showHelpPanel();
    runFor(1);
    tap("rightArrow_panel");
    EXPECT_EQ(textOf("index_lbf"), "1 / 0");
}

TEST_F(Menus, TheGearUnfoldsAColumnWithoutGapsAndReportsOnlyAFinishedFolding) {
    Config::edit("multiLanguage").set(false);
    Setting* menu = Setting::createMapSetting();
    screen().addChild(menu);
    std::string calls;
    menu->setShowCallback([&] { calls += "s"; });
    menu->setHideCallback([&] { calls += "h"; });

    // Unfolds, starts to fold and unfolds again, 0.1 seconds apart. Both unfoldings report, but
    // the folding that was broken off does not, hence ss.
    for (int toggle = 0; toggle < 3; ++toggle) menu->onTouchSetting(), runFor(0.1f);
    runFor(1);
    EXPECT_EQ(calls, "ss");
    // The entries stand 93 apart from y 131: 131, 224, 317 and so on to 596, with no place left
    // empty.
    float y = 131;
    for (const char* key : {"soundEffect", "bgMusic", "help", "social", "support", "exit"}) {
        EXPECT_EQ(menu->find(key)->find("bg_img")->worldPosition(), rt::Vec2(54, y)) << key;
        EXPECT_TRUE(menu->find(key)->find("bg_img")->isShown()) << key;
        y += 93;
    }

    tap(menu->find("black_img"));
    EXPECT_EQ(calls, "ssh");
}

TEST_F(Menus, ADailyBonusThatWaitsInTheQueueIsNotAskedForTwice) {
    Help::getInstance()->showHelpPanel();
    // Both calls come while the help panel is open, so the bonus has to wait. Had the second call
    // queued another, a panel would still show after the exit below.
    for (int i = 0; i < 2; ++i) DailyBonusHelper::getInstance()->showDailyBonusPanel();
    runFor(1);
    EXPECT_FALSE(screen().find("card1"));
    tap("ok_btn");
    ASSERT_TRUE(screen().find("card1"));
    dynamic_cast<PanelBase&>(*screen().children().back()).exit();
    EXPECT_FALSE(panels().isPanelShowing());
}

TEST_F(Menus, EveryButtonOfTheTestLayerOpensItsPanel) {
    for (const char* name :
         {"passFriend", "beatFriend", "connectSuccess", "connectFail", "buyLife", "unlockBlocker",
          "lastBlocker", "unlockBooster", "mapNavigator", "settlementSuccess", "settlementFailed",
          "settlementRecommendBooster", "friendInfo", "dailyBonus(loginFB)", "noStep(--afterMission)",
          "quitMission", "goalPanel"}) {
        // The layer is not added to a node here, so this reference is what keeps it alive.
        const rt::Ref grid = TestLayer::create();
        grid->find<rt::ui::Widget>(name)->onRelease();
        runFor(1);
        EXPECT_TRUE(panels().isPanelShowing()) << name;
        panels().removeAllPanel();
    }
    const rt::Ref grid = TestLayer::create();
    // The order matters, as the display has to be shown before it can be hidden. The check below
    // asks for booster1_panel after missionUI alone.
    for (const char* name : {"missionUI", "hideMissionUI", "fitstGifts"}) {
        grid->find<rt::ui::Widget>(name)->onRelease();
        runFor(2);
        EXPECT_TRUE(screen().find("booster1_panel") || name != std::string("missionUI"));
    }
}

TEST_F(Menus, TheTestLayersMissionDisplayLeavesAMissionOnTheBoardAlone) {
    // Mission 2 is already in play, and the display must not replace it.
    ASSERT_TRUE(MissionManager::sharedManager()->missionParse(2));
    GameManager::shared()->initGame();
    GameManager::shared()->startGame([] {});
    const rt::Ref grid = TestLayer::create();
    grid->find<rt::ui::Widget>("missionUI")->onRelease();
    runFor(2);
    EXPECT_EQ(MissionManager::sharedManager()->getMission()->getId(), 2);
    GameManager::shared()->cleanGame();
}

TEST_F(Menus, TheAdTestLayerShowsAdvertisementsWhateverTheLimits) {
    screen().addChild(AdTestLayer::create());
    for (const char* button : {"11_img", "11_img", "12_img", "21_img", "22_img", "31_img"}) {
        tap(button);
        runFor(3);
    }
    EXPECT_EQ(java("count ad"), "5");
    tap("close_img");
    EXPECT_FALSE(screen().find("close_img"));
}

} // namespace
