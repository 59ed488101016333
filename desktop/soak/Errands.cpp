/*
 * Scripts the errands during which the game may be interrupted, and judges afterwards whether the
 * player's belongings still add up. `allErrands` joins a starting save to the functions that
 * prepare the phone, walk to the starting point, do the deed and verify the outcome. The deeds
 * check little, since a mishap may spoil any step; the verifying functions throw a `Failure` for a
 * wrong outcome and return an `Allowance` for one that is tolerated. What a deed must tell its
 * verification goes through the diary.
 */
#include "desktop/soak/Errands.h"

#include "desktop/bot/Bot.h"
#include "desktop/bot/Sight.h"
#include "desktop/bot/Table.h"
#include "desktop/driver/Screen.h"
#include "desktop/host/Failure.h"
#include "desktop/java/JavaSide.h"
#include "desktop/servers/Account.h"
#include "desktop/soak/Arcade.h"
#include "engine/app/Application.h"
#include "engine/app/DataManager.h"
#include "engine/app/UserData.h"
#include "engine/util/FileUtil.h"
#include "game/main/MissionManager.h"
#include "runtime/core/Log.h"

#include <algorithm>
#include <fstream>

namespace desktop::soak {
namespace {

constexpr float timeToSettle = 1.5f;
// Must agree with the "levels=220" of the updating errand. The levels from 221 to
// `Arcade::levelCount` have to come by download.
constexpr int packagedLevels = 220;

/// What the purchases below bring. No coins: the day's login reward brings those too.
struct Goods {
    int cash = 0;
    int tridents = 0;

    bool operator==(const Goods&) const = default;
    Goods operator+(const Goods& more) const { return {cash + more.cash, tridents + more.tridents}; }
};

struct Purchase {
    const char* cell;
    Goods goods;
};

/// In the order in which they are bought.
constexpr Purchase purchases[] = {{"firstGift_img", {.cash = 100, .tridents = 5}},
                                  {"cash2/bg_img", {.cash = 55}},
                                  {"cash1/bg_img", {.cash = 10}}};

void require(bool holds, const std::string& complaint) {
    if (!holds) throw Failure(complaint);
}

void await(Player& player, const char* name) {
    require(player.waitFor([&] { return screen::find(name) != nullptr; }),
            rt::format("'%s' does not appear", name));
}

// Waits before each look, so that a panel which opens late or is still closing is taken into
// account. After the tenth Back it gives up without another look, so nine is the most that can be
// closed one by one.
void closePanels(Player& player) {
    constexpr int mostPanels = 10;
    for (int tries = 0; tries < mostPanels; ++tries) {
        player.wait(timeToSettle);
        if (screen::value("panels") == "0") return;
        player.host().key(rt::Key::Back);
    }
    throw Failure("the panels do not close: " + Sight::take().place());
}

// The button shows that the title is there; the pause after it lets the title settle before
// anything is tapped.
void goToTitle(Player& player) {
    await(player, "btnSupport");
    player.wait(timeToSettle);
}

void leaveTitle(Player& player) {
    player.tap("btnPlay");
    require(player.waitFor([] { return screen::value("screen") == "map"; }), "the map does not appear");
}

// Saving: the first sign-in moves the guest's save, then a life is bought, and a mission is won.

void spendAndPlay(Player& player) {
    goToMap(player);
    for (const char* name : {"heart6", "buy_btn"}) player.tap(name);
    // The result is not looked at, so the errand goes on to the mission even when the purchase of
    // the life has not come through.
    player.waitFor([] { return screen::value("max-lives") == "6"; });
    player.wait(timeToSettle);
    player.tap(rt::Vec2(342, 706));
    closePanels(player);

    for (const char* name : {"mission_6", "play_btn"}) player.tap(name);
    Bot(player, Bot::Style::Frugal, 0).play();
    player.wait(3 * timeToSettle);
}

Allowance nothingMore(Player&, const Phone&) {
    return Allowance::None;
}

// Purchasing.

void goToShop(Player& player) {
    goToMap(player);
    player.tap("gem_bar");
}

// Nothing is checked between the purchases. `verifyGoods` later goes by the number of charges, so
// it can judge a series that broke off anywhere.
void buyAll(Player& player) {
    for (const Purchase& purchase : purchases) {
        player.tap(purchase.cell);
        player.tap("ok_btn");
        player.wait(2 * timeToSettle);
    }
}

// Leaves a purchase behind that the store has charged but that the game was given no time to
// finish. The errand proper then begins at the title with that purchase still open.
void dieWhileBuying(Phone& phone) {
    phone.run(0, [&](Player& player, FaultWatch&) {
        goToShop(player);
        player.tap(purchases[0].cell);
        // Killing the game before the charge would leave nothing to resume, so the kill waits
        // until the store has counted exactly one.
        require(player.waitFor([] { return JavaSide::command("count charge") == "1"; }),
                "the store charges nothing");
        phone.kill();
    });
}

/// By the store's own books.
int chargesOn(const Phone& phone) {
    // The number of the last transaction serves as the count of charges, which holds as long as
    // the store numbers them from 1 without gaps. Books without such a line count as no charge.
    const std::string key = "store.lastTransaction=";
    std::ifstream books(phone.storage() + "phone.properties");
    for (std::string line; std::getline(books, line);)
        if (line.starts_with(key)) return std::stoi(line.substr(key.size()));
    return 0;
}

// Adds up the goods of the first purchases, one for each charge, and compares the sum with what
// the player owns. After two charges that is 155 cash and 5 boosters. With 210 cash the second
// purchase has been granted twice, which is reported as an allowance; a second grant of the first
// purchase, or any missing goods, is a failure.
Allowance verifyGoods(Player&, const Phone& phone) {
    const UserData& data = *Application::shared()->getUserData();
    const Goods owned{int(data.getCash()), data.getBoosterNumber(GridCode::inGameClip)};
    const int charges = chargesOn(phone);
    // Also keeps the indices below within the list of purchases.
    require(charges <= std::ssize(purchases), "the store has charged too often");

    Goods paid;
    for (int index = 0; index < charges; ++index) paid = paid + purchases[index].goods;
    if (owned == paid) return Allowance::None;
    if (charges > 0 && owned == paid + purchases[charges - 1].goods) return Allowance::GrantedTwice;
    throw Failure(rt::format("%d charges have paid for %d cash and %d boosters, but the player has %d and %d",
                             charges, paid.cash, paid.tridents, owned.cash, owned.tridents));
}

// Updating.

void download(Player& player) {
    for (const char* name : {"gate_22", "getNow_btn"}) player.tap(name);
    // A download that has failed can be closed; a whole one restarts the game.
    player.wait(timeToSettle);
    // Either end will do here, since a failed download is no failure of the errand: `verifyLevels`
    // tries once more.
    require(player.waitFor([] { return screen::find("closeBg_btn") || screen::value("screen") == "title"; }),
            "the download does not end");
}

Allowance verifyLevels(Player& player, const Phone&) {
    // Still having the packaged levels alone means that the update did not get through, and it
    // gets one more chance. Any count between 220 and 230 is a failure, because levels are to
    // arrive all together.
    if (DataManager::getAvilibleLevel() == packagedLevels) download(player);
    require(DataManager::getAvilibleLevel() == Arcade::levelCount, "the new levels cannot be had");
    for (int level = packagedLevels + 1; level <= Arcade::levelCount; ++level)
        require(MissionManager::sharedManager()->missionParse(level),
                rt::format("level %d cannot be read", level));
    return Allowance::None;
}

// Committing: whatever the server is told of, or has counted, the device must hold as well, and exactly once.
// These are judged after the start-of-game merge, which brings back what the server holds.

/// What the player has to spend.
struct Purse {
    int coins, cash, lives, tridents;

    static Purse ofPlayer() {
        const UserData& data = *Application::shared()->getUserData();
        return {int(data.getCoin()), int(data.getCash()), data.getEnergy(),
                data.getBoosterNumber(GridCode::inGameClip)};
    }

    bool operator==(const Purse&) const = default;
    std::string describe() const {
        return rt::format("%d coins, %d cash, %d lives, %d boosters", coins, cash, lives, tridents);
    }
};

// The purses wanted below are sums of these amounts and of the starting saves in `allErrands`, so
// a change to either has to be made in both.
constexpr int dayReward = 50;
constexpr int firstWinCoins = 50;
constexpr int presentCoins = 100;
constexpr int gateCash = 20; ///< Before the gate.
constexpr int gateCashPrice = 9;
constexpr int gateRegion = 4;

// All four amounts must match, so a verification also catches a change in something that its
// errand should not have touched.
void requirePurse(const Purse& wanted, const std::string& because) {
    const Purse owned = Purse::ofPlayer();
    require(owned == wanted, because + ": the player has " + owned.describe() + ", not " + wanted.describe());
}

/// Nothing that the server holds for the player is missing from the device, once the two have met.
void requireServersProgress(Player& player, const Phone& phone) {
    // Before the merge the device may rightly lack what the server holds, so a comparison would be
    // too early.
    require(player.waitFor([] { return Application::shared()->isGameInited(); }),
            "the start of the game is never merged");
    const UserData& data = *Application::shared()->getUserData();
    JsonHelper::Document file;
    // Without an account that can be read there is nothing to compare the device with.
    if (!file.parse(util::file::readFromPath(phone.storage() + "server/" + data.getId() + ".json"))) return;
    const Account account = Account::fromJson(file.view());

    for (const auto& [level, result] : account.levels) {
        // The comparison goes one way only: the device may be ahead of the server, but not behind
        // it in points or stars.
        const Level kept = data.getScore(level);
        require(kept.score >= result.score && kept.stars >= result.stars,
                rt::format("the server holds level %d with %d points, the device %d", level, result.score,
                           int(kept.score)));
    }
    for (const auto& [level, gate] : account.gates) {
        // The server files a gate under the level before it, the device under its region, hence
        // the division.
        const std::vector<std::string>& places = data.getBlockData(level / LocalServer::LevelsPerRegion).ids;
        // The same id may hold several places, so occurrences are counted: if the server has one
        // id twice, finding it once on the device is not enough.
        for (const std::string& id : gate.ids)
            require(std::ranges::count(places, id) >= std::ranges::count(gate.ids, id),
                    rt::format("the server holds a place of the gate after level %d that the device lacks",
                               level));
    }
}

// Reaching the map is the whole errand, as the reward needs no tap of its own.
void takeTheDay(Player& player) {
    goToMap(player);
}

Allowance verifyDay(Player& player, const Phone& phone) {
    requireServersProgress(player, phone);
    // The server counts the day as it answers, and the device can save it only once the answer is in.
    if (diary().startUntold && Purse::ofPlayer() == Purse{0, 0, 5, 0}) return Allowance::DayUntold;
    // The save starts without coins, so 50 means one reward and 100 would mean two.
    requirePurse({dayReward, 0, 5, 0}, "the day's reward comes once");
    return Allowance::None;
}

/// The game goes away during the bonus run, and the phone may end it there.
void winFirstMission(Player& player) {
    for (const char* name : {"mission_7", "play_btn"}) player.tap(name);
    Bot bot(player, Bot::Style::Frugal, 0);
    bot.playToWin();
    player.host().setInBackground(true);
    // Noted only after the call has returned. If the game dies while it is going away, the note is
    // missing and `verifyFirstWin` accepts a lost win; once the note is there, the win must have
    // been kept.
    diary().wentAwayWon = true;
    player.wait(timeToSettle);
    player.host().setInBackground(false);
    bot.play();
    player.wait(3 * timeToSettle);
}

// The starting save ends at level 6, so a highest level of 7 shows that the win was kept. The
// purse must then fit that answer: 50 + 50 = 100 coins and two boosters with the win, 50 coins and
// no boosters without it.
Allowance verifyFirstWin(Player& player, const Phone& phone) {
    requireServersProgress(player, phone);
    const bool won = Application::shared()->getUserData()->getMaxLevel() >= 7;
    if (diary().wentAwayWon) require(won, "the win is lost, though the game went away after it");
    if (won) {
        // The life that the mission took, and the two boosters that it unlocks.
        requirePurse({dayReward + firstWinCoins, 0, 5, 2}, "a first win pays once");
    } else {
        // Whether the life that the mission took was saved depends on when the mishap came.
        const int lives = Purse::ofPlayer().lives == 4 ? 4 : 5;
        // Four or five lives pass. With three, five are wanted and the comparison fails.
        requirePurse({dayReward, 0, lives, 0}, "a mission not won pays nothing");
    }
    return Allowance::None;
}

void openMail(Player& player) {
    goToMap(player);
    player.tap("mailImg");
    // Waits for either sign, the notice of an empty mailbox or a first row, because an empty
    // mailbox is a valid outcome when the present has already been taken.
    require(player.waitFor([] { return screen::find("noMail_lbf") || screen::find("row"); }),
            "the mail does not come");
    player.wait(timeToSettle);
}

// Looks at the entry with the same index as the row that `takePresent` taps, so the two must
// change together.
bool offersPresent() {
    return screen::value("text:content_lbf#1") == std::optional<std::string>("100 coins!");
}

void takePresent(Player& player) {
    // The present has to be there when the deed begins; `verifyPresent` asks first, as it may be
    // gone by then.
    require(offersPresent(), "there is no present");
    player.tap("row#1");
    player.wait(2 * timeToSettle);
}

/// Whatever happened, the player who takes what the mail offers has had the present once.
Allowance verifyPresent(Player& player, const Phone& phone) {
    requireServersProgress(player, phone);
    player.tap("mailImg");
    require(player.waitFor([] { return screen::find("noMail_lbf") || screen::find("row"); }),
            "the mail does not come");
    player.wait(timeToSettle);
    // Taking the present if it is still offered brings both cases to one sum, 50 + 100 = 150
    // coins. A present that was lost leaves 50, and one that was paid but is offered again leads
    // to 250; both fail.
    if (offersPresent()) takePresent(player);
    requirePurse({dayReward + presentCoins, 0, 5, 0}, "a present pays once");
    return Allowance::None;
}

// Stops with the gate's panel open and unpaid, so that the payment alone is left to the deed.
void goToGate(Player& player) {
    goToMap(player);
    player.tap(rt::format("gate_%d", gateRegion));
    await(player, "buy_btn");
    player.wait(timeToSettle);
}

void payGate(Player& player) {
    player.tap("buy_btn");
    player.wait(2 * timeToSettle);
}

Allowance verifyGate(Player& player, const Phone& phone) {
    requireServersProgress(player, phone);
    const std::vector<std::string>& places =
        Application::shared()->getUserData()->getBlockData(gateRegion).ids;
    // Places and cash must tell the same story: 20 - 9 = 11 cash with a place paid for, 20 without
    // one. Cash taken without a place fails as much as a place without the cash.
    const bool paid = std::ranges::count(places, LocalServer::BlockData::PaidWithCash) > 0;
    requirePurse({dayReward, paid ? gateCash - gateCashPrice : gateCash, 5, 0},
                 "a gate's places are paid once");
    return Allowance::None;
}

// After the name and the save come the preparation on the phone, the way to the starting point,
// the deed and the verification. A null means that the step is not needed; a deed without a way
// before it starts out from the title by itself, through `goToMap`.
constexpr Errand allErrands[] = {
    {"saving", "levels=5 cash=77 coin=1234 energy=3", nullptr, nullptr, spendAndPlay, nothingMore},
    {"purchasing", "levels=3 cash=0 coin=0", nullptr, goToShop, buyAll, verifyGoods},
    {"resuming a purchase", "levels=3 cash=0 coin=0", dieWhileBuying, goToTitle, leaveTitle, verifyGoods},
    {"updating", "levels=220 stars=3 cash=9", nullptr, goToMap, download, verifyLevels},
    {"taking the day's reward", "levels=3 coin=0", nullptr, nullptr, takeTheDay, verifyDay},
    {"winning a first mission", "levels=6 coin=0", nullptr, goToMap, winFirstMission, verifyFirstWin},
    {"taking a present", "levels=3 coin=0", nullptr, openMail, takePresent, verifyPresent},
    {"paying for a gate", "levels=40 stars=1 cash=20", nullptr, goToGate, payGate, verifyGate},
};

// Null until `newDiary` has been called, which must therefore happen before any deed or
// verification that uses `diary`.
Diary* openDiary = nullptr;

} // namespace

std::span<const Errand> errands() {
    return allErrands;
}

Diary& diary() {
    return *openDiary;
}

void newDiary() {
    // Each call puts a fresh diary in place of the last, so notes from one errand do not reach the
    // next.
    openDiary = &sharedArray<Diary>(1)[0];
}

// Works from the title only, since it first waits for the title's button. Panels that open on
// arrival are closed, so that the taps that follow reach the map.
void goToMap(Player& player) {
    goToTitle(player);
    leaveTitle(player);
    closePanels(player);
}

} // namespace desktop::soak
