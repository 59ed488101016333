/*
 * Turns what the player does into named events and sends each one as a query string through
 * BrimloftHelper. An Event gathers attributes, and its send adds the common ones, joins them all
 * and passes the text on. A mission's event is filled in two steps, so onStart must run before
 * onEnded, which relies on the start time and the attributes set there.
 */
#include "game/sdk/Tracker.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/DataManager.h"
#include "engine/app/Update.h"
#include "engine/platform/BrimloftHelper.h"
#include "engine/platform/PercentEncoding.h"
#include "engine/platform/Platform.h"
#include "engine/social/Social.h"
#include "runtime/core/Clock.h"

namespace Tracker {
namespace {

constexpr const char* customName = "custom";
constexpr unsigned firstTutorialLevel = 1;
constexpr unsigned lastTutorialLevel = 5;

UserData& player() {
    return *Application::shared()->getUserData();
}

std::string escape(const std::string& text) {
    // These four characters have a meaning of their own in a query: % starts an escape, & and =
    // separate the pairs, and + can stand for a space.
    return util::percentEncode(text, "%&=+");
}

void send(const char* name, std::map<std::string, std::string> attributes = {}) {
    // The category is empty, so toQueryString leaves "m" out for these events.
    Event event("", name);
    event.attributes = std::move(attributes);
    event.send();
}

void addBalances(Event& event) {
    event.set("lives_left", player().getEnergy());
    event.set("coins_left", player().getCoin()).set("cash_left", player().getCash());
}

std::string socialId() {
    return Social::shared()->isLogined(false) ? Social::shared()->getMe().getId() : "";
}

std::string shopIdOf(const std::string& storeId) {
    // Keeps what follows the last dot: "shop.pack.small" gives "small". An id without a dot is
    // used whole.
    const std::size_t dot = storeId.rfind('.');
    return dot == storeId.npos ? storeId : storeId.substr(dot + 1);
}

Event buyEvent(const std::string& storeId) {
    // The event's name is the shared custom one, so "buy" travels as the category, in "m".
    Event event("buy", customName);
    event.set("shop_id", shopIdOf(storeId)).set("price", 0).set("fbuid", socialId());
    return event;
}

} // namespace

Event& Event::invoke(const std::function<void(Event&)>& fill) {
    if (fill) fill(*this);
    return *this;
}

// The common attributes are stored in the event itself, so it still holds them after the call.
std::string Event::toQueryString() {
    if (name == customName) set("_log", "1");
    set("server_version", DataManager::getStringForKey("server_version", "0", DataManager::PathType{}));
    set("app_version", Update::instance()->getCurVersion(true).toString());
    set("pkg_version", Platform::getPackageValue("version"));
    set("m", category);

    std::string query;
    // A pair with an empty key or value is dropped, which is how a player who is not logged in
    // sends no fbuid. Each pair kept starts with &, the first included: level 3 and star 2 add
    // "&level=3" and "&star=2".
    for (const auto& [key, value] : attributes)
        if (!key.empty() && !value.empty()) query += "&" + escape(key) + "=" + escape(value);
    return query;
}

void Event::send() {
    if (Config::isDebug()) set("debug", 1);
    BrimloftHelper::instance()->track(name, toQueryString());
}

void Mission::onStart(unsigned level, unsigned maxLevel) {
    // One Event serves mission after mission, so the last one's result and common attributes have
    // to go first.
    event.attributes.clear();
    event.set("level", level).set("max_level", maxLevel);
    startTime = rt::clock::seconds();
    usedConsumables = 0;

    // The flag is set before the event goes out, so playing the first level again does not report
    // the beginning twice.
    if (level != firstTutorialLevel || player().getTrackTutorialHasBegan()) return;
    player().setTrackTutorialHasBegan(true);
    send("tutorial", {{"tc", "b"}});
}

void Mission::onEnded(unsigned level, unsigned stars, bool won) {
    event.set("result", won ? "1" : "0").set("star", stars).set("used_consumables", usedConsumables);
    // In seconds: a start at 1000 and an end at 1090 give 90.
    event.set("play_time", static_cast<double>(rt::clock::seconds() - startTime));
    event.send();

    // Only a win at the last tutorial level completes it. A loss leaves the flag clear, so a later
    // win is still reported.
    if (level != lastTutorialLevel || !won || player().getTrackTutorialHasCompleted()) return;
    player().setTrackTutorialHasCompleted(true);
    send("tutorial", {{"tc", "c"}});
}

Purchase::Purchase(const std::string& storeId) {
    set("storeId", storeId);
}

// Reports one purchase twice: in detail as a custom "buy" event, then briefly as "purchase". The
// balances and the level are those stored in the purchase, under other names such as curHearts for
// lives_left, not the player's present ones.
void Purchase::send() const {
    Event event = buyEvent(get("storeId"));
    event.set("coins", get("coin")).set("cash", get("cash")).set("level", get("maxLevel"));
    event.set("lives_left", get("curHearts"))
        .set("coins_left", get("curCoins"))
        .set("cash_left", get("curCash"));
    event.send();
    Tracker::send("purchase", {{"item", shopIdOf(get("storeId"))}, {"fbuid", socialId()}});
}

void onEarn(EarnType type, double coins, double cash, int chips) {
    Event event("earned", customName);
    // The type goes out as its number, so renumbering EarnType would change what the reports mean.
    event.set("type", static_cast<int>(type)).set("coins", coins).set("cash", cash).set("chipnum", chips);
    event.send();
}

void onConsume(ConsumeType type, const std::string& itemId, double coins, double cash, int level,
               Usage usage) {
    Event event("consume", customName);
    event.set("type", static_cast<int>(type)).set("itemId", itemId).set("coins", coins).set("cash", cash);
    event.set("level", level).set("consume_type", static_cast<int>(usage));
    // The balances are read from the player at this moment, so they include the cost only if the
    // caller has already taken it off.
    event.invoke(addBalances).send();
}

// Sends two events: a custom "login" with the source, and "fbconnect" with the id.
void onLogined(const std::string& ref, const std::string& fbid) {
    Event event("login", customName);
    event.set("ref", ref);
    event.send();
    send("fbconnect", {{"fbid", fbid}});
}

void onAccess() {
    send("access");
    send("level", {{"level_user", std::to_string(player().getMaxLevel())},
                   {"level_map", std::to_string(DataManager::getAvilibleLevel())}});
    send("life", {{"life_balance_1", std::to_string(player().getEnergy())}});

    Event currency("", "currency");
    // Cash is balance 1 and coins are balance 2, the reverse of the order in addBalances.
    currency.set("currency_balance_1", player().getCash()).set("currency_balance_2", player().getCoin());
    currency.send();
}

void onPurchaseHK(const std::string& item, const std::string& value, const std::string& currency) {
    send("purchase", {{"item", item}, {"val", value}, {"currency", currency}});
}

// Unlike Purchase::send, this takes the level and the balances from the player as they are now,
// and sends just the one event.
void onPurchaseBrimloft(const std::string& item, int cash, int coins, bool verified) {
    Event event = buyEvent(item);
    event.set("coins", coins).set("cash", cash);
    event.set("level", player().getMaxLevel()).set("verified", verified ? "1" : "0");
    event.invoke(addBalances).send();
}

} // namespace Tracker
