/*
 * Plays purchases, gifts, boosters and rewards through the booted game, with a scripted store in
 * place of a real one, and checks balances, records and panels. A buy ends in Store::buy, which
 * keeps the action; the test answers it later through Store::answer, or sets instantAnswer to have
 * it answered inside the call. Taps go to the topmost panel, and the game is run between steps so
 * that panels and deferred work can catch up. The later tests carry unfinished purchases across
 * sign-ins and restarts by means of the records that IAP keeps.
 */
#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/DataManager.h"
#include "engine/app/UserData.h"
#include "engine/platform/BrimloftHelper.h"
#include "engine/social/Partner.h"
#include "game/components/booster/BoosterHelper.h"
#include "game/components/buy/BuyHelper.h"
#include "game/components/buy/IAPData.h"
#include "game/components/consumeeffect/PickItem.h"
#include "game/components/consumeeffect/Prize.h"
#include "game/components/firstgifts/FirstGifts.h"
#include "game/components/firstgifts/FirstLoginFbHelper.h"
#include "game/components/lives/EnergyHelper.h"
#include "game/components/mapUI/MapController.h"
#include "game/components/panel/PanelBase.h"
#include "game/components/panel/PanelManager.h"
#include "game/gameui/layer/TitleLayer.h"
#include "game/main/MainApplication.h"
#include "game/main/UIManager.h"
#include "runtime/core/Clock.h"
#include "runtime/script/Script.h"
#include "runtime/ui/LayoutAction.h"
#include "tests/support/Game.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Status = IAP::Status;
constexpr GridType trident = -1010; // 600 coins.
constexpr GridType net = -1012;     // 12 cash.

/// Knows every product, and answers a buy when it is told to or, with `instantAnswer`, before it returns.
struct Store final : IAP::Delegate {
    bool isEnabled() override { return true; }
    // Answers before it returns, with a single product under the first id asked for. The list of
    // ids must not be empty, since front() is read unchecked.
    void listProducts(const std::vector<std::string>& ids, IAP::Action* list) override {
        list->addProduct(std::make_shared<IAP::Product>());
        list->products.back()->set("id", ids.front());
        list->setStatus(Status::Done);
        list->call();
    }
    bool buy(IAP::Action* action) override {
        // Stored before any answer, because answer() works on running. A later buy that gets this
        // far replaces it, so answers go to the latest buy that reached the store.
        running = action;
        if (instantAnswer) answer(*instantAnswer);
        return true;
    }
    // Leaves running in place, so one buy can be sent several statuses in turn, such as Loading
    // and then Done.
    void answer(Status status) {
        running->setStatus(status);
        running->call();
    }

    rt::Ref<IAP::Action> running;
    std::optional<Status> instantAnswer;
};

struct Purchases : testing::Test {
    Purchases() {
        test::bootGame();
        panels.removeAllPanel();
        IAP::instance()->delegate = &store;
    }

    static UserData& player() { return *Application::shared()->getUserData(); }
    // The condition is never true, so the game runs for the whole time given instead of stopping
    // early.
    static void wait(float seconds = 1) {
        test::runUntil([] { return false; }, seconds);
    }
    static const std::vector<rt::Ref<rt::Node>>& onScreen() {
        return UIManager::shared()->getPanelLayer()->children();
    }
    /// On the topmost panel.
    static void tap(const char* name, const char* within = nullptr) {
        // With within, the search starts at that child, which picks one cell of the shop where
        // several share a button name. A failed assertion returns from this helper only; the
        // calling test runs on with the failure noted.
        ASSERT_FALSE(onScreen().empty());
        rt::Node* root = within ? onScreen().back()->find(within) : onScreen().back().get();
        auto* button = root ? root->find<rt::ui::Widget>(name) : nullptr;
        ASSERT_TRUE(button) << name;
        button->injectTouch(rt::TouchPhase::Began);
        button->injectTouch(rt::TouchPhase::Ended);
    }
    /// A pack of 55 cash.
    static void buyInTheShop() {
        BuyHelper::getInstance()->showBuyCashPanelAutoExit();
        tap("bg_img", "cash2");
    }
    /// Package 1, as the lucky package of 40 cash at 0.99.
    static void buyTheMapsPackage() {
        ASSERT_TRUE(
            rt::script::runString("function GiftPackage.getGiftByMission() return 2, 'luckyPackage' end"));
        Config::edit("giftPackage.luckyPackage.price").set(0.99);
        // While the first gift is available the starter pack is shown ahead of the script's
        // package, so it is switched off to reach the lucky package directly.
        player().setIsFirstGiftAvailable(false);
        player().setCurrentPackage(1);
        FirstGifts::showGiftPackageByMission(5);
        wait();
        tap("getNow_btn");
    }
    /// Notes each result as "+" or "-".
    void buyPack() {
        // The callback receives null when the buy did not go through, which is what turns into
        // "-".
        BuyHelper::getInstance()->buy(IAPData::create("cash1", 10, 0.99f, "", "", "", ""),
                                      [this](IAPData* paid) { results += paid ? "+" : "-"; });
    }

    PanelManager& panels = *PanelManager::sharePanelManager();
    Store store;
    std::string results;
};

TEST_F(Purchases, AnInstantAnswerIsReportedOnce) {
    // Here the callback runs before Store::buy has returned. One letter per buy shows that neither
    // the answer nor the return reports a second time, and the cost of 0.99 comes from the
    // successful buy alone.
    for (Status answer : {Status::Done, Status::Failed}) {
        store.instantAnswer = answer;
        buyPack();
    }
    EXPECT_EQ(results, "+-");
    EXPECT_FLOAT_EQ(player().getPurchaseCost(), 0.99f);
    EXPECT_FALSE(panels.isPanelShowing());
}

TEST_F(Purchases, ARefusedSecondBuyLeavesTheFirstWaiting) {
    buyPack();
    store.answer(Status::Loading);
    // Refused without reaching the store. Had it got there, running would now be the second action
    // and the Done below would settle the wrong buy; the final "-+" shows that it settles the
    // first.
    buyPack();
    wait();
    EXPECT_EQ(results, "-");
    EXPECT_EQ(onScreen().size(), 1u);

    store.answer(Status::Done);
    wait();
    EXPECT_EQ(results, "-+");
    EXPECT_FALSE(panels.isPanelShowing());
}

TEST_F(Purchases, TheShopsCellsWaitForItsEntranceToLoop) {
    BuyHelper::getInstance()->showBuyCashPanel();
    rt::Node* shop = onScreen().back();
    // False both when the cell is missing and when its loop is not playing. The early EXPECT_FALSE
    // therefore proves little alone; the later EXPECT_TRUE shows that the cell exists and has
    // started.
    const auto looping = [shop](const char* cell) {
        auto* root = shop->find<rt::ui::Widget>(cell);
        const rt::ui::LayoutAction* loop = root ? rt::ui::LayoutAction::find(root, "loop") : nullptr;
        return loop && loop->isPlaying();
    };
    EXPECT_FALSE(looping("cash1"));
    wait();
    EXPECT_TRUE(looping("cash1"));
    EXPECT_TRUE(looping("ad")) << "a player who never paid is offered the video, which is free";
}

TEST_F(Purchases, GoodsArriveAfterTheirPanelHasGone) {
    // The panel goes first, then time passes, and the payment comes last, so the goods cannot
    // depend on anything the panel owned.
    const auto payLate = [this] {
        panels.removeAllPanel();
        wait();
        store.answer(Status::Done);
    };
    BuyHelper::getInstance()->showBuyCashPanelAutoExit();
    tap("bg_img", "cash2");
    payLate();
    EXPECT_EQ(player().getCash(), 55);

    FirstGifts::showFirstGifts();
    tap("getNow_btn");
    payLate();
    // The 55 from the shop plus 100 from the first gift.
    EXPECT_EQ(player().getCash(), 155);
    EXPECT_FALSE(player().getIsFirstGiftAvailable());

    FirstGifts::showFirstGifts();
    tap("getNow_btn");
    // The gift has been taken, so tapping its button again must not open another buy.
    EXPECT_FALSE(IAP::instance()->getAction(IAP::Action::Type::Buy));
}

TEST_F(Purchases, ABoosterIsPaidForAtOnceOrOnLeavingTheShop) {
    int bought = 0;
    const auto buy = [&](GridType booster, int count) {
        BoosterHelper::getInstance()->buyBooster(booster, count, [&] { ++bought; });
        wait();
    };
    player().addCash(40);
    // Three nets at 12 cash take 36 of the 40, leaving 4, and no shop is needed.
    buy(net, 3);
    EXPECT_EQ(player().getCash(), 4);
    EXPECT_EQ(player().getBoosterNumber(net), 3);

    // The player has no coins, so the shop opens instead. Closing it without buying must not call
    // back, and bought stays at 1.
    buy(trident, 1);
    tap("closeBg_btn");
    wait();
    EXPECT_EQ(bought, 1);

    buy(trident, 1);
    store.instantAnswer = Status::Done;
    tap("bg_img", "coin1");
    wait();
    tap("ok_btn");
    wait(2);
    EXPECT_EQ(bought, 2);
    // The coin pack brings 1000, and the trident waiting behind the shop takes 600 of them once
    // the shop is left.
    EXPECT_EQ(player().getCoin(), 400);
    EXPECT_EQ(player().getBoosterNumber(trident), 1);
    EXPECT_FALSE(panels.isPanelShowing());
}

TEST_F(Purchases, TheFreePackageAndTheFirstLoginPayOnce) {
    FirstGifts::showGiftPackageByMission(1);
    wait();
    tap("getNow_btn");
    // A second tap with no frame run in between, before the panel has had time to leave. The 300
    // coins below must still be paid once.
    tap("getNow_btn");
    wait();
    FirstGifts::showGiftPackageByMission(1);
    EXPECT_FALSE(panels.isPanelShowing());
    EXPECT_EQ(player().getCoin(), 300);

    FirstLoginFbHelper::getInstance()->onLoginFb();
    FirstLoginFbHelper::getInstance()->onLoginFb();
    // The 300 from the package plus 500 for the first login; the second call adds nothing.
    EXPECT_EQ(player().getCoin(), 800);
    EXPECT_EQ(player().getCash(), 15);
}

// A login while the package is on show may load a save whose record has it already.
TEST_F(Purchases, APackageOnShowIsNotGivenToAPlayerWhoHasHadIt) {
    FirstGifts::showGiftPackageByMission(1);
    wait();
    // Marks the package as had while its panel is still up, so the tap has to consult the player's
    // current record and not what was true when the panel opened.
    player().setGiftPackagePurchased(0);
    tap("getNow_btn");
    wait();
    EXPECT_EQ(player().getCoin(), 0);
    EXPECT_EQ(player().getBoosterNumber(trident), 0);
    // The refused tap leaves the panel standing, so it is closed by hand; tap() would fail if it
    // had gone.
    tap("closeBg_btn");
    wait();
    EXPECT_FALSE(panels.isPanelShowing());
}

// The same for the offer that the map holds open: the player who has signed in may hold another, or none.
TEST_F(Purchases, AnOpenOfferOnShowIsSoldOnlyToAPlayerWhoHoldsItStill) {
    ASSERT_TRUE(
        rt::script::runString("function GiftPackage.getGiftByMission() return 2, 'luckyPackage' end"));
    Config::edit("giftPackage.luckyPackage.price").set(0.99);
    player().setIsFirstGiftAvailable(false);
    // Any buy that the tap let through would be paid on the spot and show up in the cash and cost
    // below.
    store.instantAnswer = Status::Done;
    const float cash = player().getCash();
    constexpr int none = -1;
    for (const int theirs : {3, none}) {
        const test::LogCapture log;
        player().setCurrentPackage(1);
        FirstGifts::showGiftPackageByMission(5);
        wait();
        // Ends offer 1 behind the open panel without marking package 1 as purchased. If
        // isGiftPackagePurchased(1) is true further down, the tap must have caused it.
        player().setCurrentPackagePurchased(1);
        if (theirs != none) player().setCurrentPackage(theirs);
        tap("getNow_btn");
        wait();

        EXPECT_EQ(player().getCash(), cash) << theirs;
        EXPECT_FLOAT_EQ(player().getPurchaseCost(), 0) << theirs;
        EXPECT_FALSE(player().isGiftPackagePurchased(1)) << theirs;
        EXPECT_EQ(player().getCurrentpackage(), theirs);
        EXPECT_EQ(log.faults, std::vector<std::string>{}) << theirs;
        // Closes the offer that this round opened, so the next round starts with none held before
        // it sets package 1 again.
        if (theirs != none) player().setCurrentPackagePurchased(theirs);
        panels.removeAllPanel();
    }
}

TEST_F(Purchases, TheScriptsPackageFollowsTheStarterPackAndSettlesTheOpenOffer) {
    ASSERT_TRUE(
        rt::script::runString("function GiftPackage.getGiftByMission() return 2, 'luckyPackage' end"));
    Config::edit("giftPackage.luckyPackage.price").set(0.99);
    player().setCurrentPackage(1);
    store.instantAnswer = Status::Done;
    // The first round sells the starter pack, 100 cash for 1.99; the second sells the lucky
    // package, 40 cash for 0.99, which makes 140.
    for (float cash : {100.f, 140.f}) {
        FirstGifts::showGiftPackageByMission(5);
        wait();
        tap("getNow_btn");
        wait();
        EXPECT_EQ(player().getCash(), cash);
    }
    EXPECT_FLOAT_EQ(player().getPurchaseCost(), 1.99f + 0.99f);
    // The purchase is recorded under the offer the player held, 1, and not under the 2 that the
    // script returned. That also closes the offer.
    EXPECT_TRUE(player().isGiftPackagePurchased(1));
    EXPECT_FALSE(player().isGiftPackagePurchased(2));
    EXPECT_FALSE(player().isTherePackageExist());
}

TEST_F(Purchases, ARefillClosesThePanelThatStoodBeforeAMission) {
    player().addCash(10);
    player().subEnergy();
    EnergyHelper::getInstance()->showAddEnergyPanel(true);
    wait();
    tap("refill_panel");
    wait();
    // Refilling the one energy spent costs 2 of the 10 cash.
    EXPECT_EQ(player().getCash(), 8);
    EXPECT_FALSE(panels.isPanelShowing());
}

TEST_F(Purchases, AFriendCanBeAskedAgainAfterADayButStaysListed) {
    player().saveAskHeartTime("7102");
    player().saveAskHeartTime("7101");
    EXPECT_FALSE(player().isCanAskHeart("7101"));
    EXPECT_TRUE(player().isCanAskHeart("7103"));
    // The window includes its end: after exactly HeartWindow the friend still cannot be asked, and
    // one step later he can. Expiry frees the friend for asking but does not drop him from the
    // list, which comes back in a different order from the one in which the two were saved.
    rt::clock::advance(FBUserData::HeartWindow);
    EXPECT_FALSE(player().isCanAskHeart("7101"));
    rt::clock::advance(1);
    EXPECT_TRUE(player().isCanAskHeart("7101"));
    EXPECT_EQ(player().getAskHeartFriends(), (std::vector<std::string>{"7101", "7102"}));
}

TEST_F(Purchases, EveryTenSpentEarnsAWheelChipWhateverTheSaveHeld) {
    // A save may hold any amount spent or already paid out in chips.
    constexpr float most = std::numeric_limits<float>::max();
    struct Case {
        float spent, claimed;
        int chips;
    };
    // Chips are the whole tens in the new total less the whole tens already claimed. For the first
    // case 9.5 + 0.99 = 10.49 holds one ten and the claimed 1 holds none, so one chip; for the
    // third 30.49 holds three and 10 holds one, so two. Amounts too large for an int must stop at
    // its maximum, and a negative total must give 0.
    const Case cases[] = {
        {9.5f, 1, 1},    {5, 0, 0},     {29.5f, 10, 2}, {most, 0, std::numeric_limits<int>::max()},
        {most, most, 0}, {-most, 0, 0},
    };
    store.instantAnswer = Status::Done;
    for (const auto& [spent, claimed, chips] : cases) {
        // The player is shared by all cases, so the three values are set afresh before each buy.
        player().setTurntableChips(0);
        player().setComsumedMoney(spent);
        player().setChipClaimedComsumedMoney(claimed);
        buyPack();
        EXPECT_EQ(player().getTurntableChips(), chips) << spent << " spent, " << claimed << " paid out";
    }
}

TEST_F(Purchases, APurchaseResumedAtTheTitleBringsItsGoodsAndNothingElse) {
    // The package on offer now need not be the one that was paid for.
    player().setCurrentPackage(2);
    const std::string paid = Config::shared()->getProductFullId("lucky_package");
    // Puts in a record as an earlier run would have left it. Pressing play at the title is what
    // resumes it.
    IAP::instance()->initProcessingPurchases(7, R"({"7":{"index":7,"prodId":")" + paid + R"(","status":3}})");
    const float cash = player().getCash();
    rt::Node* play = UIManager::shared()->getTitleLayer()->find("btnPlay");
    ASSERT_TRUE(play);
    static_cast<rt::ui::Widget*>(play)->injectTouch(rt::TouchPhase::Began);
    static_cast<rt::ui::Widget*>(play)->injectTouch(rt::TouchPhase::Ended);
    wait(2);

    EXPECT_TRUE(IAP::instance()->getProcessingPurchases().empty());
    EXPECT_EQ(player().getCash(), cash + 40);
    EXPECT_FLOAT_EQ(player().getPurchaseCost(), 0);
    // Resuming grants the 40 cash of the product that was paid for, but must not settle offer 2,
    // which is still open.
    EXPECT_FALSE(player().isGiftPackagePurchased(2));
    EXPECT_TRUE(player().isTherePackageExist());
}

// As after an update that withdrew a time-limited offer, and a later one that brings it back.
TEST_F(Purchases, APaidPurchaseOfAProductThatIsGoneKeepsItsRecordUntilItsGoodsCanBeGranted) {
    const std::string paid = Config::shared()->getProductFullId("lucky_package");
    const std::string record = R"({"7":{"index":7,"prodId":")" + paid + R"(","status":3}})";
    // Kept so that the offer can be put back later; the next line wipes it from the configuration.
    const LuaVal offer = Config::at("giftPackage.luckyPackage");
    Config::edit("giftPackage.luckyPackage").setType(LuaVal::Type::Nil);
    IAP::instance()->initProcessingPurchases(7, record);
    const float cash = player().getCash();
    const auto resumeAtTheTitle = [] {
        auto* play = UIManager::shared()->getTitleLayer()->find<rt::ui::Widget>("btnPlay");
        ASSERT_TRUE(play);
        play->injectTouch(rt::TouchPhase::Began);
        play->injectTouch(rt::TouchPhase::Ended);
        wait(2);
    };
    resumeAtTheTitle();
    // Without the product's configuration its goods are unknown, so nothing is granted and the
    // record has to stay for a later run.
    EXPECT_EQ(player().getCash(), cash);
    ASSERT_EQ(IAP::instance()->getProcessingPurchases().size(), 1u);
    EXPECT_EQ(IAP::instance()->getProcessingPurchases().begin()->second.productId, paid);

    Config::edit("giftPackage.luckyPackage") = offer;
    MainApplication::sharedApp()->restart();
    ASSERT_TRUE(test::runUntil([] { return UIManager::shared()->getTitleLayer(); }));
    wait();
    resumeAtTheTitle();
    EXPECT_EQ(player().getCash(), cash + 40);
    EXPECT_TRUE(IAP::instance()->getProcessingPurchases().empty());
}

// A payment that the store defers can end after an update has restarted the game.
TEST_F(Purchases, ABuyPaidAfterAnUpdateWithdrewItsProductKeepsItsRecord) {
    BuyHelper::getInstance()->buy(IAPData::create("lucky_package", 1, 2.99f, "", "", "", ""),
                                  [this](IAPData* paid) { results += paid ? "+" : "-"; });
    // Withdrawn while the buy is in flight, so the payment arrives for a product that can no
    // longer be looked up. The record must survive as Done, ready to be resumed when the product
    // returns.
    Config::edit("giftPackage.luckyPackage").setType(LuaVal::Type::Nil);
    store.answer(Status::Done);
    wait();
    ASSERT_EQ(IAP::instance()->getProcessingPurchases().size(), 1u);
    EXPECT_EQ(IAP::instance()->getProcessingPurchases().begin()->second.status, Status::Done);
}

/// As the automatic sign-in does, whose profile may name a player other than the one whose data is loaded.
void signInAs(const char* id) {
    Partner::instance()->setCurrentDelegate(Partner::instance()->getDelegate("tango"));
    // The profile is shared and keeps this id until it is set again, so a test that needs a guest
    // afterwards has to reset it.
    Partner::instance()->me.set("id", id);
    MainApplication::sharedApp()->onGetMeAndFriends(Partner::instance()->me, {});
}

void resumeAtTheTitle() {
    MainApplication::sharedApp()->restart();
    ASSERT_TRUE(test::runUntil([] { return UIManager::shared()->getTitleLayer(); }));
    // Lets the title settle before play is pressed; the longer wait at the end gives resumed
    // purchases time to be granted.
    Purchases::wait();
    auto* play = UIManager::shared()->getTitleLayer()->find<rt::ui::Widget>("btnPlay");
    ASSERT_TRUE(play);
    play->injectTouch(rt::TouchPhase::Began);
    play->injectTouch(rt::TouchPhase::Ended);
    Purchases::wait(2);
}

/// Writes a save for a player who has played on the device before.
void leaveASaveOf(const UserData::SocialInfo& identity, float cash, int package) {
    // A separate manager writes the save, so the player loaded in the game is not the one being
    // changed.
    DataManager theirs;
    theirs.getUserData().addCash(cash);
    theirs.getUserData().setCurrentPackage(package);
    theirs.saveAs(identity);
}

// The store answers after the sign-in has put another player's save, one that was on the device, in place of
// the buyer's, who is signed in and so has a save that a sign-in brings back.
TEST_F(Purchases, GoodsPaidForDuringASwitchWaitForTheirBuyersSave) {
    const char* const buyer = "7001";
    const UserData::SocialInfo other{"tango", "7002"};
    constexpr float othersCash = 7;
    constexpr int othersPackage = 3;
    leaveASaveOf(other, othersCash, othersPackage);
    signInAs(buyer);
    wait();
    panels.removeAllPanel();

    struct Case {
        const char* what;
        std::function<void()> buy;
    };
    const Case cases[] = {{"a pack of 55 in the shop", buyInTheShop},
                          {"the package that the map holds open", buyTheMapsPackage}};
    for (const auto& [what, buy] : cases) {
        const test::LogCapture log;
        buy();
        wait();
        // Switches players between the buy and its answer. From here on player() is the other one,
        // and none of the checks below may show a trace of the purchase.
        signInAs(other.id.c_str());
        ASSERT_EQ(player().getSocialInfo(), other) << what;
        const float theirCash = player().getCash(); // With what a first sign-in brings.
        store.answer(Status::Done);
        wait();

        EXPECT_EQ(player().getCash(), theirCash) << what;
        EXPECT_FLOAT_EQ(player().getPurchaseCost(), 0) << what;
        EXPECT_FLOAT_EQ(player().getComsumedMoney(), 0) << what << ": the wheel's count";
        EXPECT_EQ(player().getCurrentpackage(), othersPackage) << what;
        EXPECT_FALSE(player().isGiftPackagePurchased(1)) << what;
        EXPECT_EQ(log.faults, std::vector<std::string>{}) << what;
        signInAs(buyer);
        wait();
        panels.removeAllPanel();
    }
    // One record for each case. Signing the buyer back in did not use them up; that happens at the
    // title.
    ASSERT_EQ(IAP::instance()->getProcessingPurchases().size(), 2u);

    // The records outlive the run, and another player's title leaves them be.
    IAP::instance()->initProcessingPurchases(
        0, DataManagerBase::getStringForKey("iap_purchaseProgress", "", BrimloftHelper::PathType::Update));
    signInAs(other.id.c_str());
    const float theirCash = player().getCash();
    resumeAtTheTitle();
    EXPECT_EQ(player().getCash(), theirCash);
    EXPECT_EQ(IAP::instance()->getProcessingPurchases().size(), 2u);

    signInAs(buyer);
    // Read after the sign-in and before the title, so that the difference is just the goods of
    // both purchases, 55 + 40.
    const float buyersCash = player().getCash();
    resumeAtTheTitle();
    const float spent = player().getComsumedMoney();
    EXPECT_GT(spent, 0) << "the wheel's count";
    resumeAtTheTitle(); // And once only.
    EXPECT_EQ(player().getCash(), buyersCash + 55 + 40);
    EXPECT_FLOAT_EQ(player().getComsumedMoney(), spent);
    EXPECT_TRUE(IAP::instance()->getProcessingPurchases().empty());
}

// Nothing loads the guest's save once a name is remembered, so what the guest buys goes to whoever the guest
// signs in as.
TEST_F(Purchases, AGuestsPurchaseGoesOnToThePlayerTheGuestSignsInAs) {
    constexpr int othersPackage = 3;
    for (const char* id : {"7004", "7005"}) leaveASaveOf({"tango", id}, 7, othersPackage);
    struct Case {
        const char* what;
        const char* id;
        void (*buy)();
        float goods;
    };
    // The package first, while no map has opened an offer for the guest.
    const Case cases[] = {
        {"the package, to a player whose map offers another", "7005", buyTheMapsPackage, 40},
        {"a pack, to a player new on the device", "7003", buyInTheShop, 55},
        {"a pack, to a player with a save here", "7004", buyInTheShop, 55}};
    DataManagerBase& data = *MainApplication::sharedApp()->getDataManager();
    for (const auto& [what, id, buy, goods] : cases) {
        const test::LogCapture log;
        const UserData::SocialInfo identity{"tango", id};
        // Has to be asked before the sign-in, after which the player may have a save of his own.
        const bool isNew = !DataManagerBase::hasSave(identity);
        buy();
        wait();
        signInAs(id);
        ASSERT_EQ(player().getSocialInfo(), identity) << what;
        // Taken after the sign-in, so anything the sign-in itself brings is not mistaken for the
        // goods.
        const float cash = player().getCash();
        store.answer(Status::Done);
        wait();
        EXPECT_EQ(player().getCash(), cash + goods) << what;
        EXPECT_TRUE(IAP::instance()->getProcessingPurchases().empty()) << what;
        // Only the players given a save above hold package 3; the new one has no earlier offer to
        // compare with.
        if (!isNew) {
            EXPECT_EQ(player().getCurrentpackage(), othersPackage) << what;
        }
        EXPECT_EQ(log.faults, std::vector<std::string>{}) << what;
        resumeAtTheTitle();
        EXPECT_EQ(player().getCash(), cash + goods) << what << ", once";

        // A fresh guest for the next case.
        panels.removeAllPanel();
        // Saved before it is cleared; the other way round would lose the player who has just
        // bought.
        data.save();
        data.clear();
        Partner::instance()->me.set("id", "");
    }
}

TEST_F(Purchases, AForbiddenBuyEndsWithItsMessageAndTheNextIsRefusedAtOnce) {
    buyPack();
    store.answer(Status::Forbidden);
    // A repeated answer must not add a second message or result: one closing tap below yields a
    // single "-" and an empty screen.
    store.answer(Status::Forbidden);
    wait();
    EXPECT_EQ(results, "");
    tap("closeBg_btn");
    wait();
    EXPECT_EQ(results, "-");
    EXPECT_FALSE(panels.isPanelShowing());

    // The store keeps the forbidden buy open for the rest of the run.
    buyPack();
    // Checked with no wait, since this refusal comes back inside the call and shows no message.
    EXPECT_EQ(results, "--");
    wait();
    EXPECT_FALSE(panels.isPanelShowing());
}

TEST_F(Purchases, RewardsWaitForTheMapAndArriveOnceInOrder) {
    const float cash = player().getCash(), coins = player().getCoin();
    PickItem::getInstance()->pickCash(1, [this] { results += "a"; });
    PickItem::getInstance()->pickCoin(1, [this] { results += "b"; });
    wait(4);
    EXPECT_EQ(results, "");
    // Credited, and so saved, while they wait: a quit now loses neither.
    EXPECT_EQ(player().getCash(), cash + 1);
    EXPECT_EQ(player().getCoin(), coins + 1);
    // The balance already includes this 1, while hidden() still holds it back until the reward has
    // been played; it returns to 0 at the end.
    EXPECT_EQ(Prize::hidden(Prize::Type::Cash), 1);

    MainApplication::sharedApp()->runLoading();
    ASSERT_TRUE(test::runUntil([this] { return !results.empty(); }, 20));
    // Sent once the first reward has arrived. Were the event to start the queue over, results
    // would hold a repeated letter instead of "ab".
    MapController::getInstance()->performMapEventEvent(MapController::Event::Shown);
    wait(4);
    EXPECT_EQ(results, "ab");
    EXPECT_EQ(Prize::hidden(Prize::Type::Cash), 0);
    EXPECT_EQ(Prize::hidden(Prize::Type::Coin), 0);
}

} // namespace
