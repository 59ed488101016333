#include "desktop/soak/Errands.h"

#include "desktop/bot/Bot.h"
#include "desktop/bot/Sight.h"
#include "desktop/driver/Screen.h"
#include "desktop/host/Failure.h"
#include "desktop/java/JavaSide.h"
#include "desktop/soak/Arcade.h"
#include "engine/app/Application.h"
#include "engine/app/DataManager.h"
#include "engine/app/UserData.h"
#include "game/main/MissionManager.h"
#include "runtime/core/Log.h"

#include <fstream>

namespace desktop::soak {
namespace {

constexpr float timeToSettle = 1.5f;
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

void closePanels(Player& player) {
    constexpr int mostPanels = 10;
    for (int tries = 0; tries < mostPanels; ++tries) {
        player.wait(timeToSettle);
        if (screen::value("panels") == "0") return;
        player.host().key(rt::Key::Back);
    }
    throw Failure("the panels do not close: " + Sight::take().place());
}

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
    player.waitFor([] { return screen::value("max-lives") == "6"; });
    player.wait(timeToSettle);
    player.tap(rt::Vec2(342, 706));
    closePanels(player);

    for (const char* name : {"mission_6", "play_btn"}) player.tap(name);
    Bot(player, Bot::Style::Frugal, 0).play();
    player.wait(3 * timeToSettle);
}

int nothingMore(Player&, const Phone&) {
    return 0;
}

// Purchasing.

void goToShop(Player& player) {
    goToMap(player);
    player.tap("gem_bar");
}

void buyAll(Player& player) {
    for (const Purchase& purchase : purchases) {
        player.tap(purchase.cell);
        player.tap("ok_btn");
        player.wait(2 * timeToSettle);
    }
}

void dieWhileBuying(Phone& phone) {
    phone.run(0, [&](Player& player, FaultWatch&) {
        goToShop(player);
        player.tap(purchases[0].cell);
        require(player.waitFor([] { return JavaSide::command("count charge") == "1"; }),
                "the store charges nothing");
        phone.kill();
    });
}

/// By the store's own books.
int chargesOn(const Phone& phone) {
    const std::string key = "store.lastTransaction=";
    std::ifstream books(phone.storage() + "phone.properties");
    for (std::string line; std::getline(books, line);)
        if (line.starts_with(key)) return std::stoi(line.substr(key.size()));
    return 0;
}

int verifyGoods(Player&, const Phone& phone) {
    const UserData& data = *Application::shared()->getUserData();
    const Goods owned{int(data.getCash()), data.getBoosterNumber(GridCode::inGameClip)};
    const int charges = chargesOn(phone);
    require(charges <= std::ssize(purchases), "the store has charged too often");

    Goods paid;
    for (int index = 0; index < charges; ++index) paid = paid + purchases[index].goods;
    if (owned == paid) return 0;
    if (charges > 0 && owned == paid + purchases[charges - 1].goods) return 1;
    throw Failure(rt::format("%d charges have paid for %d cash and %d boosters, but the player has %d and %d",
                             charges, paid.cash, paid.tridents, owned.cash, owned.tridents));
}

// Updating.

void download(Player& player) {
    for (const char* name : {"gate_22", "getNow_btn"}) player.tap(name);
    // A download that has failed can be closed; a whole one restarts the game.
    player.wait(timeToSettle);
    require(player.waitFor([] { return screen::find("closeBg_btn") || screen::value("screen") == "title"; }),
            "the download does not end");
}

int verifyLevels(Player& player, const Phone&) {
    if (DataManager::getAvilibleLevel() == packagedLevels) download(player);
    require(DataManager::getAvilibleLevel() == Arcade::levelCount, "the new levels cannot be had");
    for (int level = packagedLevels + 1; level <= Arcade::levelCount; ++level)
        require(MissionManager::sharedManager()->missionParse(level),
                rt::format("level %d cannot be read", level));
    return 0;
}

constexpr Errand allErrands[] = {
    {"saving", "levels=5 cash=77 coin=1234 energy=3", nullptr, nullptr, spendAndPlay, nothingMore},
    {"purchasing", "levels=3 cash=0 coin=0", nullptr, goToShop, buyAll, verifyGoods},
    {"resuming a purchase", "levels=3 cash=0 coin=0", dieWhileBuying, goToTitle, leaveTitle, verifyGoods},
    {"updating", "levels=220 stars=3 cash=9", nullptr, goToMap, download, verifyLevels},
};

} // namespace

std::span<const Errand> errands() {
    return allErrands;
}

void goToMap(Player& player) {
    goToTitle(player);
    leaveTitle(player);
    closePanels(player);
}

} // namespace desktop::soak
