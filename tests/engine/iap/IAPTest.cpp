/*
 * Runs the purchase flow on a simulated phone, whose answers are steered by java() commands, and
 * checks the statuses heard, the coins granted and the records left in the save. buy() starts a
 * purchase whose callback grants the coins, and resume() takes up saved records as a new start of
 * the game would. A record has status 2 while its buy is pending and 3 once it is paid, and it
 * goes away after the goods are saved. Two parameterized suites kill a child process partway and
 * resume in the parent.
 */
#include "engine/iap/IAP.h"

#include "engine/app/DataManagerBase.h"
#include "engine/platform/Platform.h"
#include "tests/support/Phone.h"

#include <csignal>
#include <filesystem>

namespace {

using Status = IAP::Status;
using testing::ElementsAre;

constexpr const char* product = "com.brimloft.tidewyn.pack";
constexpr float packCoins = 500;

class Store : public test::Phone {
protected:
    static void grantIfPaid(const IAP::Action* action) {
        if (action && action->getStatus() == Status::Done) player().addCoin(packCoins);
    }

    IAP::Action* buy() {
        // The status is noted before the grant. A refused buy is heard through this callback too,
        // although buy() then returns null.
        return store.buy(product, [this](IAP::Action* action) {
            heard.push_back(action->getStatus());
            grantIfPaid(action);
        });
    }

    /// As the title screen does. Returns whether the run came to its end.
    bool resume() {
        // Shared with the callback, which may outlive this call. A call without an action marks
        // the end, and the count has to be exactly 1, so a run that ends twice fails just like one
        // that has not ended after 4 seconds.
        auto ends = std::make_shared<int>(0);
        store.processPurchases([ends](Status status, IAP::Action* action) {
            if (status == Status::Done) grantIfPaid(action);
            if (!action) ++*ends;
        });
        test::runFor(4);
        return *ends == 1;
    }

    static std::string savedPurchases() {
        return DataManagerBase::getStringForKey("iap_purchaseProgress", "", BrimloftHelper::PathType::Update);
    }

    /// Number, product id and status of each saved purchase.
    static std::string savedStatuses() {
        // "2 b 1;" stands for record 2, product b, status 1, which is the forbidden status.
        std::string text;
        for (const auto& [number, purchase] : IAP::Purchase::Deserialize(savedPurchases()))
            text += rt::format("%u %s %d;", number, purchase.productId.c_str(),
                               static_cast<int>(purchase.status));
        return text;
    }

    IAP& store = *IAP::instance();
    std::vector<Status> heard;
};

TEST_F(Store, ABuyIsAnnouncedThenGrantedOnceAndRefusesOthersMeanwhile) {
    startGame();
    std::vector<IAP::Event> events;
    AppEvent::add(AppEvent::PurchaseCompleted, "test", [&](AppEvent* event) {
        // The event is sent before the buyer's callback runs, so no coins have been granted yet.
        EXPECT_EQ(player().getCoin(), 0);
        events.push_back(dynamic_cast<IAP::Event&>(*event));
    });

    const rt::Ref<IAP::Action> first = buy();
    EXPECT_EQ(buy(), nullptr);
    // The record is saved before the store has answered, which is what lets a later run take up an
    // interrupted buy.
    EXPECT_EQ(savedPurchases(),
              R"({"1":{"index":1,"prodId":"com.brimloft.tidewyn.pack","status":2,"buyer":"0"}})")
        << "the guest's";
    test::runFor(2);

    EXPECT_THAT(heard, ElementsAre(Status::Refused, Status::Done));
    EXPECT_EQ(first->get("tranId"), "sandbox.1");
    // Calling a finished action again returns 0 and grants nothing more: the coins stay at 500.
    EXPECT_EQ(first->call(), 0);
    EXPECT_EQ(player().getCoin(), packCoins);
    EXPECT_EQ(savedPurchases(), "{}");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].getId(), product);
    EXPECT_EQ(events[0].getCurrency() + events[0].getPriceAmount(), "USD0.99");
}

TEST_F(Store, WhatIsNotPaidGrantsNothing) {
    startGame();
    const std::pair<const char*, Status> mishaps[] = {{"fail IAP.Buy", Status::Failed},
                                                      {"cancel IAP.Buy", Status::Failed},
                                                      {"fail IAP.ListProducts", Status::NotFound},
                                                      {"refuse IAP.ListProducts", Status::NotFound}};
    for (const auto& [command, status] : mishaps) {
        java(command);
        heard.clear();
        buy();
        test::runFor(2);
        EXPECT_THAT(heard, ElementsAre(status)) << command;
        EXPECT_EQ(savedPurchases(), "{}") << command;
    }

    // The loop leaves listing refused, which would end the next buy as NotFound before IAP.Buy
    // could refuse it.
    java("normal IAP.ListProducts");
    java("refuse IAP.Buy");
    const rt::Ref<IAP::Action> forbidden = buy();
    test::runFor(2);
    EXPECT_EQ(forbidden->getStatus(), Status::Forbidden);
    // Forbidden leaves the action open, unlike the failures above, whose records are gone after
    // their callback.
    EXPECT_FALSE(forbidden->isFinished());
    EXPECT_EQ(player().getCoin(), 0);
    java("expect-count charge 0");
}

class MalformedAnswer : public Store, public testing::WithParamInterface<const char*> {};

TEST_P(MalformedAnswer, IsLoggedAndDropped) {
    startGame();
    java(GetParam());
    buy();
    test::runFor(2);
    EXPECT_TRUE(log.contains("IAP_call() parse error"));
    EXPECT_THAT(heard, testing::IsEmpty());
    // The dropped answer counts neither as a success nor as a failure, so the callback stays
    // silent and the purchase stays open.
    EXPECT_EQ(store.getProcessingPurchases().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Store, MalformedAnswer,
                         testing::Values("garble IAP.Buy", R"(answer IAP.Buy ["Done"])"));

TEST_F(Store, ResumingAlwaysComesToItsEnd) {
    startGame();
    // Record c is paid and gets granted, and b is bought again and refused. The others are
    // dropped: a was already forbidden, d has status 9, 5 names no product and 6 is not an object.
    // With e, which is reported without a record, that makes 2 * 500 = 1000 coins.
    store.initProcessingPurchases(0, R"({"1":{"prodId":"a","status":1}, "2":{"prodId":"b","status":2},
        "3":{"prodId":"c","status":3}, "4":{"prodId":"d","status":9}, "5":{"prodId":"","status":3}, "6":7})");
    store.onUnhandledPurchased({{"prodId", "e"}});
    java("refuse IAP.Buy");
    EXPECT_TRUE(resume());
    EXPECT_EQ(player().getCoin(), 2 * packCoins);
    // The forbidden one stays open for the rest of the run; the next run lets it go.
    EXPECT_EQ(savedStatuses(), "2 b 1;");
    EXPECT_EQ(buy(), nullptr);
    EXPECT_THAT(heard, ElementsAre(Status::Refused));
    EXPECT_TRUE(resume());
    EXPECT_EQ(savedPurchases(), "{}");
}

// Another player's goods wait for their own save, though the player at hand has some to take up. A record
// that names nobody goes to whoever plays.
TEST_F(Store, AResumeTakesUpThePresentPlayersPurchasesAlone) {
    startGame();
    store.initProcessingPurchases(0, R"({"1":{"prodId":"a","status":3,"buyer":"tango_7001"},
        "2":{"prodId":"b","status":3,"buyer":"0"}, "3":{"prodId":"c","status":2,"buyer":"tango_7001"},
        "4":{"prodId":"d","status":3}})");
    // Records 2 and 4 are for the guest at hand and bring 2 * 500 = 1000 coins. Records 1 and 3
    // keep their statuses 3 and 2, so the second check is false although the save is not empty.
    EXPECT_TRUE(store.hasPurchasesOfThePlayer());
    EXPECT_TRUE(resume());
    EXPECT_EQ(player().getCoin(), 2 * packCoins);
    EXPECT_EQ(savedStatuses(), "1 a 3;3 c 2;");
    EXPECT_FALSE(store.hasPurchasesOfThePlayer());
}

TEST_F(Store, AResumedBuyWaitsForTheNextRunWhileTheStoreHasNotSaidWhatItSells) {
    startGame();
    const std::string records =
        R"({"1":{"index":1,"prodId":"a","status":2},"2":{"index":2,"prodId":"b","status":2}})";
    for (const char* mishap : {"fail IAP.ListProducts", R"(answer IAP.ListProducts {"status":"Loading"})"}) {
        // The second round starts with the 1000 coins of the first, so amounts are counted from
        // here.
        const float coins = player().getCoin();
        store.initProcessingPurchases(2, records);
        java(mishap);
        EXPECT_TRUE(resume()) << mishap;
        // The run ends even though nothing could be bought, and the saved text is the same to the
        // letter, ready for the next resume.
        EXPECT_EQ(savedPurchases(), records) << mishap;
        EXPECT_EQ(player().getCoin(), coins) << mishap;

        java("normal IAP.ListProducts");
        EXPECT_TRUE(resume()) << mishap;
        EXPECT_EQ(savedPurchases(), "{}") << mishap;
        EXPECT_EQ(player().getCoin(), coins + 2 * packCoins) << mishap;
    }
}

class ChargedStore : public Store, public testing::WithParamInterface<const char*> {};

TEST_P(ChargedStore, AResumedBuyThatWasChargedFailsWithoutLosingItsRecord) {
    // Called before EXPECT_EXIT forks, so that the child and the parent work in the same
    // directory.
    test::tempDir();
    // SIGKILL ends the child without any cleanup, so the parent meets a charge that was made but
    // whose goods were not granted.
    EXPECT_EXIT(
        {
            startGame();
            buy();
            test::runUntil([] { return java("count charge") == "1"; });
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");

    startGame();
    const std::string charged = R"("1":{"index":1,"prodId":"com.brimloft.tidewyn.pack","status":2})";
    // Record 1 is what the child was charged for, and record 2 was not charged. When the new buy
    // fails or is refused, the charge keeps record 1 at status 2, while record 2 is dropped on a
    // failure and turns to status 1 on a refusal.
    store.initProcessingPurchases(2,
                                  "{" + charged + R"(,"2":{"index":2,"prodId":"never.charged","status":2}})");
    java(GetParam());
    EXPECT_TRUE(resume());
    // A forbidden buy stays open with its status; one that failed is over.
    const bool forbidden = std::string_view(GetParam()).starts_with("refuse");
    EXPECT_EQ(savedStatuses(),
              std::string("1 com.brimloft.tidewyn.pack 2;") + (forbidden ? "2 never.charged 1;" : ""))
        << "the charged one is still owed";
    EXPECT_EQ(player().getCoin(), 0);

    java("normal IAP.Buy");
    EXPECT_TRUE(resume());
    EXPECT_EQ(savedPurchases(), "{}");
    EXPECT_EQ(player().getCoin(), packCoins);
    java("expect-count charge 0");
}

INSTANTIATE_TEST_SUITE_P(Store, ChargedStore, testing::Values("fail IAP.Buy", "refuse IAP.Buy"));

TEST_F(Store, ThePaidRecordStaysWhenTheGoodsCannotBeSaved) {
    startGame();
    const std::string saveFile = Platform::getDocumentPath() + "UD_0.txt";
    std::filesystem::remove(saveFile);
    // A directory that is not empty can neither be opened as a file nor be replaced by a rename,
    // so writing the save fails while the purchase itself succeeds.
    std::filesystem::create_directories(saveFile + "/in the way");
    buy();
    test::runFor(2);
    EXPECT_THAT(heard, ElementsAre(Status::Done));
    EXPECT_THAT(savedPurchases(), testing::HasSubstr(R"("status":3)"));
}

TEST_F(Store, ABackEndMayAnswerAtOnce) {
    // Answers from inside listProducts() and buy(), so the store finds the action already over
    // when it gets control back.
    struct Hasty final : IAP::Delegate {
        static void answer(IAP::Action* action, Status status) {
            action->setStatus(status);
            action->call();
        }
        void listProducts(const std::vector<std::string>&, IAP::Action* action) override {
            if (listsProducts) action->addProduct(std::make_shared<IAP::Product>());
            answer(action, Status::Done);
        }
        bool buy(IAP::Action* action) override {
            answer(action, Status::Done);
            return true;
        }
        bool listsProducts = true;
    } hasty;
    startGame();
    store.delegate = &hasty;
    const IAP::Action* bought = buy();
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->getStatus(), Status::Done);
    // The action has left the store's list by now, while the pointer that buy() returned can still
    // be read.
    EXPECT_EQ(store.getAction(bought->index), nullptr);
    EXPECT_THAT(heard, ElementsAre(Status::Done));
    EXPECT_EQ(player().getCoin(), packCoins);

    hasty.listsProducts = false;
    const IAP::Action* listed = store.listProducts({product}, [](IAP::Action*) {});
    ASSERT_NE(listed, nullptr);
    EXPECT_TRUE(listed->isFinished());
    // A listing that ends as Done but holds no product makes the buy end as NotFound. Hasty::buy()
    // would have answered Done, so the status shows that the buy stopped at the listing.
    EXPECT_EQ(buy()->getStatus(), Status::NotFound);
    EXPECT_EQ(savedPurchases(), "{}");
}

TEST_F(Store, ARecordStaysJustAsLongAsItsGoodsCannotBeSaved) {
    startGame();
    const auto save = std::exchange(store.saveGoodsCallback, [] { return false; });
    buy();
    test::runFor(2);
    EXPECT_THAT(savedPurchases(), testing::HasSubstr(R"("status":3)"));
    EXPECT_TRUE(resume());
    EXPECT_EQ(player().getCoin(), packCoins) << "this run has granted it already";

    store.saveGoodsCallback = save;
    // No further resume is needed: once saving works again, the record goes within a second.
    test::runFor(1);
    EXPECT_EQ(savedPurchases(), "{}");
}

// The moments follow the flow: charged but unanswered, on entering the buyer's callback, with the
// coins added, with the goods saved but the record still there, and with the purchase off the
// store's list.
enum class Kill { WhilePending, BeforeTheGrant, AfterTheGrant, BetweenTheWrites, Afterwards };

void PrintTo(Kill moment, std::ostream* out) {
    *out << static_cast<int>(moment);
}

class KilledStore : public Store, public testing::WithParamInterface<Kill> {
protected:
    // In a child where no moment matches, buyAndDie() returns alive and EXPECT_EXIT reports a
    // failure.
    static void dieAt(Kill moment) {
        if (moment == GetParam()) std::raise(SIGKILL);
    }

    void buyAndDie() {
        startGame();
        // The old callback is copied into the lambda before the assignment replaces it, so the
        // wrapper calls the original and not itself.
        store.saveGoodsCallback = [save = store.saveGoodsCallback] {
            const bool saved = save();
            dieAt(Kill::BetweenTheWrites);
            return saved;
        };
        store.buy(product, [](IAP::Action* action) {
            dieAt(Kill::BeforeTheGrant);
            grantIfPaid(action);
            dieAt(Kill::AfterTheGrant);
        });
        test::runUntil([] { return java("count charge") == "1"; });
        dieAt(Kill::WhilePending);
        test::runUntil([this] { return store.getProcessingPurchases().empty(); });
        dieAt(Kill::Afterwards);
    }
};

TEST_P(KilledStore, ThePlayerGetsTheGoodsAndPaysOnce) {
    test::tempDir();
    EXPECT_EXIT(buyAndDie(), testing::KilledBySignal(SIGKILL), "");

    startGame();
    // After BetweenTheWrites the save already holds 500 coins and the record still says paid, so
    // resuming adds another 500. At the earlier moments the coins were not saved, and after the
    // last one no record is left, so 500 is the total.
    EXPECT_TRUE(resume());
    // With the goods on disk and the record still there, the doubt goes to the player.
    EXPECT_EQ(player().getCoin(), GetParam() == Kill::BetweenTheWrites ? 2 * packCoins : packCoins);
    EXPECT_EQ(savedPurchases(), "{}");
    java("expect-count charge 0");
}

INSTANTIATE_TEST_SUITE_P(AtEachMoment, KilledStore,
                         testing::Values(Kill::WhilePending, Kill::BeforeTheGrant, Kill::AfterTheGrant,
                                         Kill::BetweenTheWrites, Kill::Afterwards));

} // namespace
