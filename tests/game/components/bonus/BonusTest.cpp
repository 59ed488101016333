/*
 * Drives the gates between levels, the level download, the login rewards, the card deal and the
 * prize wheel through their real panels, and checks what the player pays and gets. A test sets up
 * the player's data, opens a panel through its helper, finds it with shown, taps its widgets by
 * name and lets time pass with play so that animations and delayed work finish. Edited config
 * entries leave a random draw a known outcome. The OnlineGate tests at the end work against test
 * servers instead, with changes of account and late answers.
 */
#include "Config.h"
#include "engine/app/AppEvent.h"
#include "engine/app/DataManager.h"
#include "engine/app/DataManagerBase.h"
#include "engine/app/JSONRequestData.h"
#include "engine/app/LoginDays.h"
#include "engine/app/Update.h"
#include "engine/app/UserData.h"
#include "engine/fontfactory/FontNode.h"
#include "engine/social/Social.h"
#include "engine/util/ErrorCode.h"
#include "engine/util/JsonHelper.h"
#include "game/components/blocker/BlockerHelper.h"
#include "game/components/blocker/GetNewLevel.h"
#include "game/components/blocker/UnlockBlockerPanel.h"
#include "game/components/connection/ConnectSeverController.h"
#include "game/components/connection/SocialConnectPanel.h"
#include "game/components/consumeeffect/Prize.h"
#include "game/components/dailybonus/BonusSettlementPanel.h"
#include "game/components/dailybonus/DailyBonusHelper.h"
#include "game/components/dailybonus/DailyBonusPanel.h"
#include "game/components/panel/PanelManager.h"
#include "game/components/turntable/TurnTableHelper.h"
#include "game/components/turntable/TurnTablePanel.h"
#include "game/components/turntable/Turnner.h"
#include "game/main/MainApplication.h"
#include "game/main/UIManager.h"
#include "runtime/core/Clock.h"
#include "runtime/net/Http.h"
#include "runtime/scene/Director.h"
#include "tests/support/Game.h"
#include "tests/support/Phone.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Returns the first child of the panel layer with that type, or null. A base class matches too, so
// shown<PanelBase> finds whichever panel comes first. A panel that is closing but still attached
// is found as well, which is why tests let time pass between panels.
template <class Panel>
Panel* shown() {
    for (rt::Node* node : UIManager::shared()->getPanelLayer()->children())
        if (auto* panel = dynamic_cast<Panel*>(node)) return panel;
    return nullptr;
}

// Calls the release handler directly, without a touch, so neither the position nor what covers the
// button matters.
void tap(PanelBase* panel, std::string_view button) {
    panel->widget(button)->onRelease();
}

// Joins the texts below a node depth first, in child order. A FontNode ends the descent, so two
// labels "8" and "0" under one parent give "80".
std::string textOn(const rt::Node& root) {
    if (const auto* drawn = dynamic_cast<const FontNode*>(&root)) return drawn->getText();
    std::string text;
    for (const rt::Node* child : root.children()) text += textOn(*child);
    return text;
}

class Bonus : public testing::Test {
protected:
    // The condition is never true, so runUntil goes on for the whole time given.
    static void play(float seconds) {
        test::runUntil([] { return false; }, seconds);
    }

    /// Leaves the wheel one sector, which brings 100 coins.
    TurnTablePanel* showWheel(int probability) {
        // Has to be read before the table is emptied below, as both come from the same config
        // entry. With one sector left, a probability of 1 makes the prize certain and 0 leaves
        // nothing to draw.
        const LuaVal sector = Config::at("turnTable.bonus")[2];
        LuaVal& sectors = Config::edit("turnTable.bonus");
        sectors = {};
        (sectors.insert("only") = sector).insert("probability").set(probability);
        UIManager::shared()->getTurnTableHelper()->showTurnTable();
        return shown<TurnTablePanel>();
    }

    // Members are initialised in the order of declaration, so the game boots here before the two
    // singletons below are fetched. Keep this one first.
    UserData& player = *test::bootGame().getUserData();
    PanelManager& panels = *PanelManager::sharePanelManager();
    BlockerHelper& gates = *BlockerHelper::getInstance();
};

TEST_F(Bonus, AGateWithoutFriendsOpensByItselfAndOthersWaitUntilPassed) {
    const struct {
        unsigned won;
        int region;
        bool open;
    } cases[] = {{9, 0, true}, {9, 1, false}, {10, 1, true}, {20, 2, false}, {21, 2, true}};
    // The player is not reset between cases and levels 1 to won get a score each time, so the
    // cases have to stay in rising order of won. Gate 1 opens with level 10, gate 2 with level 21
    // but not with 20.
    for (const auto& [won, region, open] : cases) {
        player.setScore(1, won, {1, 1});
        EXPECT_EQ(gates.getIsUnlocked(region), open) << won << " won, gate " << region;
    }
    // Gate 1 is open by now, so asking for its panel must show nothing.
    gates.showUnlockBlocker(1);
    EXPECT_FALSE(panels.isPanelShowing());
}

TEST_F(Bonus, AGateChargesForTheFriendsStillMissingAndOpensOnceWhenItCloses) {
    int openings = 0;
    AppEvent::add(AppEvent::RegionUnlocked, "test", [&](AppEvent*) { ++openings; });
    player.addCash(20);
    const float cash = player.getCash();

    // The second showing replaces the first, which must not take the helper's panel with it.
    gates.showUnlockBlocker(4);
    play(1);
    gates.showUnlockBlocker(4);
    play(2);
    player.addBlockFriend(4, "7101");
    player.addBlockFriend(4, "7102");
    auto* panel = shown<UnlockBlockerPanel>();
    ASSERT_TRUE(panel);
    tap(panel, "buy_btn");
    // A gate has three places, at 3 cash for each that is missing. The two friends leave one, so 3
    // is spent, and the place bought is recorded as "1000".
    EXPECT_EQ(player.getCash(), cash - 3);
    EXPECT_EQ(player.getBlockData(4).ids, (std::vector<std::string>{"7101", "7102", "1000"}));
    EXPECT_TRUE(panel->widget("continue_btn")->isEnabled());
    // The places are full, but the gate counts as unlocked only when the panel has closed. The
    // single opening counted below shows that the replaced panel did not announce one too.
    EXPECT_FALSE(gates.getIsUnlocked(4));

    panel->close();
    play(1);
    EXPECT_TRUE(gates.getIsUnlocked(4));
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(panels.isPanelShowing());
}

TEST_F(Bonus, AGateChargesOnlyForThePlacesItLacksAfterTheServerHasChangedIt) {
    using Type = JSONRequestData::Type;
    // Each case starts from the places in before, with the panel already open when the reply comes
    // in. The server's key "40" stands for gate 4. In the second case the reply has no gates, so
    // bob's place goes and the paid one stays: two are missing and the price is 6. In the last,
    // four friends are cut to the three places there are.
    const struct {
        std::vector<std::string> before;
        Type request;
        const char* reply;
        const char* price;
        float spent;
        std::vector<std::string> after;
    } cases[] = {
        // The places bought with cash come back after the server's gate, which lacks them.
        {{"1000", "1000"},
         Type::GetInfos,
         R"({"udata": {}, "bkData": {"data": {"40": {"bk": 1, "id": ["bob"]}}}})",
         "0",
         0,
         {"bob", "1000", "1000"}},
        {{"bob", "1000"}, Type::GetInfos, R"({"udata": {}})", "6", 6, {"1000", "1000", "1000"}},
        {{"7101"},
         Type::MobBlock,
         R"({"bk": {"40": {"friends": ["7101", "7102"]}}})",
         "3",
         3,
         {"7101", "7102", "1000"}},
        {{"7101"},
         Type::MobBlock,
         R"({"bk": {"40": {"friends": ["7101", "7102", "7103", "7104"]}}})",
         "0",
         0,
         {"7101", "7102", "7103"}},
    };
    player.addCash(100);
    for (const auto& [before, request, reply, price, spent, after] : cases) {
        SCOPED_TRACE(reply);
        player.setAllBlockData({{4, {before}}});
        gates.showUnlockBlocker(4);
        play(2);
        auto* panel = shown<UnlockBlockerPanel>();
        ASSERT_TRUE(panel);
        // No request is really sent. The handler gets the reply together with a request of the
        // matching type, which tells it what the reply answers.
        JSONRequestData sent(request);
        MainApplication::sharedApp()->onHandleResult(reply, &sent, ErrorCode::Success);
        EXPECT_EQ(textOn(*panel->widget("cost_lbf")), price);

        const float cash = player.getCash();
        tap(panel, "buy_btn");
        EXPECT_EQ(cash - player.getCash(), spent);
        EXPECT_EQ(player.getBlockData(4).ids, after);
        // The old panel has to be gone before the next case, or shown could return it instead of
        // the new one.
        panels.removeAllPanel();
        play(1);
    }
}

TEST_F(Bonus, AGateThatChangedUnannouncedIsShownAgainBeforeItIsPaidFor) {
    DataManagerBase& data = *MainApplication::sharedApp()->getDataManager();
    player.addCash(20);
    player.setAllBlockData({{4, {{"7101", "7102"}}}});
    data.save();
    data.flush();
    // The file keeps two friends while the gate in memory is emptied, so the panel opens with
    // three places missing. Loading the file later changes the gate behind the panel's back.
    player.setAllBlockData({});
    gates.showUnlockBlocker(4);
    play(2);
    auto* panel = shown<UnlockBlockerPanel>();
    ASSERT_TRUE(panel);

    // As the settings' second touch of the music switch does.
    data.loadWithLastId();
    // The first tap finds the price out of date, so it takes nothing and only shows the new one, 3
    // for the one missing place. The second tap pays it, and 0 is left to pay.
    for (const auto& [spent, price] : {std::pair{0.f, "3"}, std::pair{3.f, "0"}}) {
        const float cash = player.getCash();
        tap(panel, "buy_btn");
        EXPECT_EQ(cash - player.getCash(), spent);
        EXPECT_EQ(textOn(*panel->widget("cost_lbf")), price);
    }
    EXPECT_EQ(player.getBlockData(4).ids, (std::vector<std::string>{"7101", "7102", "1000"}));
}

TEST_F(Bonus, PanelsThatWereClearedAwayAreForgotten) {
    // The two regions bring different panels: 4 has an UnlockBlockerPanel and 22 a GetNewLevel.
    for (const int region : {4, 22}) {
        gates.showUnlockBlocker(region);
        play(1);
        panels.removeAllPanel();
        play(0.1f);
        // Changes the gate while no panel is up, when a helper that still held the cleared panel
        // would reach for it. The next showing must then bring a new panel that is not closing.
        player.addBlockFriend(region, "7101");
        gates.showUnlockBlocker(region);
        play(1);
        ASSERT_TRUE(shown<PanelBase>());
        EXPECT_FALSE(shown<PanelBase>()->isClosing());
        panels.removeAllPanel();
    }
}

TEST_F(Bonus, NewLevelsAreNotDownloadedIntoAnOldPackage) {
    using Status = Update::ClientStatus;
    Update& update = *Update::instance();
    // The library stays outdated throughout. While the levels are up to date there is nothing to
    // get, and the button is off. Once they are outdated too, the button works, but the tap ends
    // in PackageTooOld and starts no update.
    update.statusByCate = {{Update::Cate::Library, Status::Outdated},
                           {Update::Cate::Block, Status::UpToDate}};
    gates.showUnlockBlocker(22);
    play(1);
    EXPECT_EQ(shown<GetNewLevel>()->getState(), GetNewLevel::State::NoNewLevels);
    EXPECT_FALSE(shown<GetNewLevel>()->widget("getNow_btn")->isEnabled());

    update.statusByCate[Update::Cate::Block] = Status::Outdated;
    gates.showUnlockBlocker(22);
    play(2);
    tap(shown<GetNewLevel>(), "getNow_btn");
    EXPECT_EQ(shown<GetNewLevel>()->getState(), GetNewLevel::State::PackageTooOld);
    EXPECT_FALSE(update.action);
}

TEST_F(Bonus, ADownloadHoldsThePanelAndAFailureLeavesItsProgressInSight) {
    constexpr int loadingTag = 9439023;
    auto* panel = GetNewLevel::create();
    rt::Node* buttons = panel->widget("later_btn")->parent();
    // While a download runs, the back key must not close the panel and a loading sign hangs among
    // the buttons. The failure below has to undo both.
    panel->setState(GetNewLevel::State::Downloading, 221, 230);
    EXPECT_FALSE(panel->closeOnBack);
    EXPECT_TRUE(buttons->childWithTag(loadingTag));
    // The fraction 0.3 is drawn as "30%". The failure must leave that text as it is, although its
    // setState passes no numbers.
    panel->setProgress(10, 0.3f);

    panel->setState(GetNewLevel::State::DownloadFailed);
    EXPECT_TRUE(panel->closeOnBack);
    EXPECT_FALSE(buttons->childWithTag(loadingTag));
    EXPECT_TRUE(panel->widget("progress_lbf")->isVisible());
    EXPECT_EQ(textOn(*panel->widget("progress_lbf")), "30%");
}

TEST_F(Bonus, AGateOpenedWithStarsLooksOpenAtOnceAndIsMarkedWhenItCloses) {
    // Levels 1 to 40 with 2 stars each make 80 stars, just the 80 that this gate asks for.
    player.setScore(1, 40, {100, 2});
    gates.showUnlockBlocker(4);
    play(2);
    auto* panel = shown<UnlockBlockerPanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(textOn(*panel->widget("starnum_lbf")), "80/80");
    tap(panel, "starunlock_btn");
    EXPECT_TRUE(panel->widget("continue_btn")->isEnabled());
    // Stars have filled all three places, each recorded as "1001", so there is nothing left to
    // buy. As with cash, the gate itself is unlocked only after the close below.
    EXPECT_FALSE(panel->widget("buy_btn")->isEnabled());
    EXPECT_EQ(player.getBlockData(4).ids, (std::vector<std::string>{"1001", "1001", "1001"}));

    panel->close();
    play(1);
    EXPECT_TRUE(gates.getIsUnlocked(4));
}

TEST_F(Bonus, TheConnectionSignLeavesAndIsReplaced) {
    using State = ConnectSeverController::State;
    auto& sign = *ConnectSeverController::getInstance();
    // The reference keeps the first view alive after the sign has let go of it. Its parent can
    // then still be asked for, and a new view cannot get the same address, which the last
    // comparison relies on.
    const rt::Ref<rt::Armature> first = sign.getView();
    UIManager::shared()->addEffects(first);
    sign.setState(State::Connecting);
    EXPECT_FALSE(first->animation().isPlaying());
    // The Connecting state alone does not start the animation. It plays only after the sign is
    // activated and some time has passed.
    sign.activate(true);
    play(3);
    EXPECT_TRUE(first->animation().isPlaying());

    sign.setState(State::Ended);
    play(1);
    EXPECT_FALSE(first->parent());
    sign.setState(State::Connecting);
    EXPECT_NE(sign.getView(), first.get());
}

TEST_F(Bonus, TheDeckFavoursItsFirstCardAndMayBeEmpty) {
    LuaVal& deck = Config::edit("dailyBonus.rand");
    deck = {};
    // With no card to draw, the result is a prize of 0 instead of an error.
    EXPECT_EQ(DailyBonusHelper::getInstance()->randGetBonusData().prize.amount, 0);

    for (int amount = 0; const char* card : {"a", "b", "c", "d"}) {
        deck.insert(card).insert("probability").set(1);
        deck.insert(card).insert("bonusAmount").set(++amount);
    }
    // The four cards have equal odds and amounts of 1 to 4. So many draws make it practically
    // certain that each card that can come does come, and the set expected below leaves out 4, the
    // last card.
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(DailyBonusHelper::getInstance()->randGetBonusData().prize.amount);
    EXPECT_EQ(drawn, (std::set{1, 2, 3}));
}

TEST_F(Bonus, ALoginDayGrantsItsOwnRewardAndAnUnknownDayNothing) {
    // Day 3 is worth 150 coins, while 6 and 0 are days without a reward, for which the board must
    // still open. The balance is read anew each time because earlier rewards stay in it.
    for (const auto& [day, reward] : {std::pair{3, 150.f}, std::pair{6, 0.f}, std::pair{0, 0.f}}) {
        const float coins = player.getCoin();
        player.countLoginDay({day, false, 0});
        panels.addPanel(DailyBonusPanel::create(), PanelManager::Blocking);
        play(3);
        EXPECT_EQ(player.getCoin(), coins + reward) << "day " << day;
        panels.removeAllPanel();
    }
}

TEST_F(Bonus, TheLoginRewardIsGrantedWithTheBoardAndShownWhenItIsClosedEarly) {
    const float coins = player.getCoin();
    player.countLoginDay({3, false, 0});
    auto* board = DailyBonusPanel::create();
    // Before it is shown, for the server counts the day as taken already.
    EXPECT_EQ(player.getCoin(), coins + 150);
    EXPECT_TRUE(player.getDailyBonus().has_get_today);
    // Counts what is in the balance but not yet shown to the player: 150 now, and 0 once the
    // settlement panel is up. The balance does not change between the two.
    EXPECT_EQ(Prize::hidden(Prize::Type::Coin), 150);

    panels.addPanel(board, PanelManager::Blocking);
    // Short enough that the board is closed before it has finished by itself. The settlement panel
    // must then still come within three seconds.
    play(0.5f);
    tap(board, "closeBg_btn");
    ASSERT_TRUE(test::runUntil([this] { return shown<BonusSettlementPanel>() != nullptr; }, 3));
    EXPECT_EQ(player.getCoin(), coins + 150);
    EXPECT_EQ(Prize::hidden(Prize::Type::Coin), 0);
}

TEST_F(Bonus, EachLoginDayThatTheServerCountsIsPaidOnceInWhicheverRunTheBoardComes) {
    constexpr int oneDay = LoginDays::SecondsPerDay, hour = 3600;
    struct Answer {
        int secondsBefore;
        int day;
        bool taken;
        int secondsLeftToday;
    };
    // The rewards are 50, 100 and 150 for days 1 to 3. An answer told twice pays once: two hours
    // left now and one hour left an hour later end at the same moment, so both mean the same day.
    // A series begun again counts day 1 on two dates, hence 2 * 50 = 100. A save that only records
    // a day, without owing it, pays nothing.
    const struct {
        const char* what;
        const char* save;
        std::vector<Answer> answers;
        int reward;
    } cases[] = {
        {"a record from the save", R"({"udata":{"daily":{"days":3,"received":false}}})", {}, 0},
        {"a day not counted now", R"({"udata":{}})", {{0, 4, true, hour}}, 0},
        {"a day counted in an earlier run",
         R"({"udata":{"loginDays":{"owed":[2]}}})",
         {{0, 2, true, hour}},
         100},
        {"an answer told twice", R"({"udata":{}})", {{0, 3, false, 2 * hour}, {hour, 3, false, hour}}, 150},
        {"two days left unpaid", R"({"udata":{}})", {{0, 2, false, hour}, {oneDay, 3, false, oneDay}}, 250},
        {"a series begun again",
         R"({"udata":{}})",
         {{0, 1, false, hour}, {2 * oneDay, 1, false, oneDay}},
         100},
    };
    DataManagerBase& manager = *Application::shared()->getDataManager();
    // Copies the owed days into a vector so that those of two players can be compared.
    const auto owed = [](const UserData& data) {
        return std::vector<int>(data.getOwedLoginDays().begin(), data.getOwedLoginDays().end());
    };
    for (const auto& [what, save, answers, reward] : cases) {
        manager.deserialize(save);
        for (const auto& [secondsBefore, day, taken, secondsLeftToday] : answers) {
            rt::clock::advance(secondsBefore);
            JsonHelper::Document reply;
            reply.parse(
                rt::format(R"({"udata":{"daily":{"days":%d,"has_get_today":%s,"remain_seconds":%d}}})", day,
                           taken ? "true" : "false", secondsLeftToday));
            manager.parse(reply.view());
            // An answer that says taken adds no owed day, so there is no new record to look for on
            // disk.
            if (taken) continue;
            // The server holds the day as taken from its answer on, whatever ends the run.
            DataManagerBase onDisk;
            // Reads the save with a second manager and without a flush, so the answer itself must
            // have written the owed days already.
            ASSERT_TRUE(onDisk.loadWithId(player.getSocialInfo()));
            EXPECT_EQ(owed(onDisk.getUserData()), owed(player)) << what;
        }
        const float coins = player.getCoin();
        // The first board pays everything owed. The second is there to show that nothing is paid
        // again, as the balance is compared only after both.
        for (int board = 0; board < 2; ++board) {
            panels.addPanel(DailyBonusPanel::create(), PanelManager::Blocking);
            play(3);
            panels.removeAllPanel();
            play(0.1f);
        }
        EXPECT_EQ(player.getCoin(), coins + reward) << what;
        EXPECT_FALSE(DailyBonusHelper::getInstance()->canGetContinueLoginBonus()) << what;
    }
}

TEST_F(Bonus, OneCardOfADealPaysAndTheNextDealCostsCash) {
    LuaVal& deck = Config::edit("dailyBonus.rand");
    // Read before the deck is emptied, then put back as its only card, so each draw is worth 100
    // coins.
    const LuaVal hundredCoins = deck[1];
    deck = {};
    deck.insert("only") = hundredCoins;
    player.addCash(10);
    const float coins = player.getCoin(), cash = player.getCash();

    auto* panel = DailyBonusPanel::create();
    panels.addPanel(panel, PanelManager::Blocking);
    for (int deal = 0; deal < 2; ++deal) {
        // Three taps, of which only the first may pay: the second hits the same card again and the
        // third another card of the same deal. Each card is a layout of its own, so its image is
        // looked up inside it.
        for (const char* card : {"card1", "card1", "card2"})
            LayoutView(panel->widget(card)).widget("bg_img")->onRelease();
        play(4);
        EXPECT_EQ(player.getCoin(), coins + 100 * (deal + 1));
        // The first deal is free and the second costs 3.
        EXPECT_EQ(player.getCash(), cash - 3 * deal);
    }

    rt::clock::advance(DailyBonusHelper::SecondsPerFreeCard);
    play(0.1f);
    EXPECT_TRUE(panel->widget("free_lbf")->isVisible());
}

TEST_F(Bonus, TheWheelStopsExactlyOnItsTargetAtAnyFrameRate) {
    auto* turnner = rt::make<Turnner>();
    int angle = -1, stops = 0;
    turnner->listeners.add([&](int now) { angle = now; });
    turnner->setCompleteCallback([&] { ++stops; });
    // A target past a full turn is taken modulo 360, so 379 ends at 19. With steps of 2.5 seconds
    // the whole spin gets only five updates, and it must still end exactly on 359.
    for (const auto& [target, step] :
         {std::pair{0, 1 / 60.f}, std::pair{379, 1 / 144.f}, std::pair{359, 2.5f}}) {
        turnner->start(target);
        for (float time = 0; time < 12; time += step) turnner->update(step);
        EXPECT_EQ(angle, target % 360);
        // Sets the count back to 0 for the next spin. The updates go on after the wheel has
        // stopped, and must not report the stop again.
        EXPECT_EQ(std::exchange(stops, 0), 1);
    }
}

TEST_F(Bonus, AWheelWithoutOddsTakesNoChip) {
    player.setTurntableChips(1);
    // With a probability of 0 there is no sector to win, so the spin must not start and use up the
    // chip.
    tap(showWheel(0), "center_btn");
    EXPECT_EQ(player.getTurntableChips(), 1);
}

TEST_F(Bonus, WhatWasPaidForIsGrantedWhenTheWheelIsClearedAway) {
    player.addCash(18);
    const float coins = player.getCoin();
    TurnTablePanel* wheel = showWheel(1);
    LayoutView(wheel->widget("buy2_panel")).widget("buyBg_btn")->onRelease();
    tap(wheel, "center_btn");
    play(0.2f);
    // Clears the wheel away 0.2 seconds into the spin. The long wait after it shows that the prize
    // is granted once, and that no panel comes back for it.
    panels.removeAllPanel();
    play(10);
    EXPECT_EQ(player.getTurntableChips(), 4);
    EXPECT_EQ(player.getCoin(), coins + 100);
    EXPECT_FALSE(panels.isPanelShowing());
}

TEST_F(Bonus, AKillInTheMiddleOfASpinFindsThePrizeSavedWithItsChip) {
    player.setTurntableChips(1);
    const float coins = player.getCoin();
    TurnTablePanel* wheel = showWheel(1);
    tap(wheel, "center_btn");
    play(1);
    ASSERT_TRUE(wheel->isRunning());
    // Reads the save as a new run would find it. The chip spent and the coins won have to be there
    // together, or a kill at this point would cost the player one without the other.
    DataManagerBase onDisk;
    ASSERT_TRUE(onDisk.loadWithId(player.getSocialInfo()));
    EXPECT_EQ(onDisk.getUserData().getTurntableChips(), 0);
    EXPECT_EQ(onDisk.getUserData().getCoin(), coins + 100);
    // The coins are granted but kept from view while the wheel still turns, and released when it
    // has stopped.
    EXPECT_EQ(Prize::hidden(Prize::Type::Coin), 100);
    play(10);
    EXPECT_EQ(Prize::hidden(Prize::Type::Coin), 0);
}

TEST_F(Bonus, QuittingInTheMiddleOfASpinGrantsItsPrize) {
    player.setTurntableChips(1);
    const float coins = player.getCoin();
    tap(showWheel(1), "center_btn");
    play(1);
    // The wheel is still turning and its panel open, so the prize must not depend on either coming
    // to an end.
    rt::Director::shared().shutDown();
    EXPECT_EQ(player.getCoin(), coins + 100);
}

/// The booted game on the stand-in phone, signed in as A, with a clear screen.
class OnlineGate : public test::Phone {
protected:
    // The addresses of the test servers go in with the boot, so the game talks to them from its
    // first request. The panels that open during the first seconds are then cleared.
    void SetUp() override {
        startJava();
        test::bootGame({.dataHost = servers->gameUrl(), .updateHost = servers->updateUrl()});
        test::runFor(3);
        panels.removeAllPanel();
    }

    void switchTo(const std::string& account) {
        // The logout comes first, and the account is changed before the login, since that is what
        // decides who signs in.
        Social::shared()->logout();
        java("account " + account);
        logIn("tango");
    }

    static std::string price(UnlockBlockerPanel& panel) { return textOn(*panel.widget("cost_lbf")); }

    // Fetched when the fixture is constructed, before SetUp boots the game, so it has to stay the
    // same manager through the boot.
    PanelManager& panels = *PanelManager::sharePanelManager();
};

TEST_F(OnlineGate, ASignInFromTheGatePanelMakesItAskWhatTheNewPlayersGateLacks) {
    switchTo("B");
    player().addCash(20);
    // Fills two places without taking cash, so B keeps all 20 until the purchase at the end.
    player().buyBlock(4, 2, LocalServer::BlockData::PaidWithCash);
    switchTo("A");
    BlockerHelper::getInstance()->showUnlockBlocker(4);
    test::runFor(2);
    auto* gate = shown<UnlockBlockerPanel>();
    ASSERT_TRUE(gate);
    // A has none of the three places, so the price is 3 * 3 = 9. B lacks only one, so the same
    // open panel must ask 3 after the sign-in.
    EXPECT_EQ(price(*gate), "9");

    // Offline, so that no gates of the server's come to tell the panel.
    Social::shared()->logout();
    servers->setBehaviour(Endpoint::GetInfos, Behaviour::Fail);
    tap(gate, "askFriend_btn");
    test::runFor(1);
    auto* connect = shown<SocialConnectPanel>();
    ASSERT_TRUE(connect);
    java("account B");
    connect->widget("btntango")->injectTouch(rt::TouchPhase::Ended);
    test::runFor(3);
    ASSERT_EQ(player().getId(), "7002");
    EXPECT_EQ(price(*gate), "3");

    tap(gate, "buy_btn");
    EXPECT_EQ(player().getCash(), 17);
    EXPECT_EQ(player().getBlockData(4).ids, (std::vector<std::string>(3, "1000")));
}

TEST_F(OnlineGate, AnAnswerThatArrivesLateTakesNoPlaceAwayThatALaterOneHasGiven) {
    using LocalServer::BlockData;
    // In each case slow is asked first but answered last, so its answer knows nothing of the place
    // that fast has added. Each case has its own region, so no gate carries over.
    const struct {
        const char* what;
        int region;
        std::function<void()> slow, fast;
        std::vector<std::string> after;
    } cases[] = {
        {"a place bought, then a friend's",
         4,
         [] { player().buyBlock(4, 1, BlockData::PaidWithCash); },
         [] { player().addBlockFriend(4, "7101"); },
         {"1000", "7101"}},
        {"a friend's place, then one for stars",
         5,
         [] { player().addBlockFriend(5, "7101"); },
         [] { player().starUnlockBlock(5, 1); },
         {"7101", "1001"}},
        // The server answered the start of game before it had the friend's place.
        {"a start of game, then a friend's place",
         6,
         [] { Application::shared()->sendInitGame(); },
         [] { player().addBlockFriend(6, "7101"); },
         {"7101"}},
    };
    logIn("tango");
    for (const auto& [what, region, slow, fast, after] : cases) {
        SCOPED_TRACE(what);
        rt::simulateHttpLatency(2);
        slow();
        // Its answer is late, but the server must have taken it first.
        test::runFrames(1);
        // Only requests made from here on are answered without delay. The slow one keeps its 2
        // seconds.
        rt::simulateHttpLatency(0);
        fast();
        // Longer than the 2 seconds of delay, so the late answer is in before the places are
        // compared.
        test::runFor(3);
        EXPECT_EQ(player().getBlockData(region).ids, after);
    }
}

} // namespace
