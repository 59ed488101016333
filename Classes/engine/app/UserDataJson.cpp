/*
 * Moves the player's data between memory and JSON. Two schemas hand each JSON name and its field
 * to a callback, so writing and reading run over one list; the smaller types name their members by
 * hand. Readers pass through readMember to a read overload picked by the field's type, and
 * containers call read again for their elements. Level maps and region gates go through functions
 * of their own that build and return a new map.
 */
#include "engine/app/UserDataJson.h"

#include "engine/app/UserData.h"
#include "engine/util/StringUtil.h"

using namespace LocalServer;

/// The members of "udata" in their order, named once for both the writer and the reader.
struct UserDataSchema {
    // The data parameter binds to a const object for the writer and to a changeable one for the
    // reader, so one list serves both. A line added here is saved and loaded at once. The strings
    // are the format of existing saves: a field may be renamed in C++ freely, but a changed string
    // no longer finds the value stored under the old one.
    static void visit(auto& data, const auto& field) {
        field("id", data.identity.id);
        field("partner", data.identity.partner);
        field("cash", data.cash);
        field("coin", data.coin);
        field("daily", data.daily);
        field("energy", data.energy);
        field("autoAddEnergyTime", data.autoAddEnergyTime);
        field("ftue", data.ftue);
        field("max_energy", data.max_energy);
        field("nk", data.nk);
        field("booster", data.booster);
        field("lvData", data.lvData);
        field("unlockBlock", data.unlockBlock);
        field("lastDailyBonusTimeStamp", data.lastDailyBonusTimeStamp);
        field("unBlockList", data.unBlockList);
        field("recvHeart", data.recvHeart);
        field("sendHeart", data.sendHeart);
        field("askHeart", data.askHeart);
        field("bragTime", data.bragTime);
        field("bragTimes", data.bragTimes);
        field("shareTime", data.shareTime);
        field("shareTimes", data.shareTimes);
        field("turntableChips", data.turntableChips);
        field("isFirstGiftAvailable", data.isFirstGiftAvailable);
        field("isPermanentBoosterAvailable", data.isPermanentBoosterAvailable);
        field("isFirstLoginFB", data.isFirstLoginFB);
        field("purchaseCost", data.purchaseCost);
        field("lastADShowTime", data.lastADShowTime);
        field("currentMapRegion", data.currentMapRegion);
        field("comsumedMoney", data.comsumedMoney);
        field("chipClaimedComsumedMoney", data.chipClaimedComsumedMoney);
        field("purchasedGiftPackages", data.purchasedGiftPackages);
        field("currentGiftPackage", data.currentGiftPackage);
        field("trackTutorialHasBegan", data.trackTutorialHasBegan);
        field("trackTutorialHasCompleted", data.trackTutorialHasCompleted);
        field("loginDays", data.loginDays);
        field("ftueGranted", data.ftueGranted);
        field("takenMail", data.takenMail);
        field("unansweredMail", data.unansweredMail);
    }
};

// The JSON names differ from the fields, "counted" being lastCounted, so the two must be matched
// by this list and not by spelling.
struct LoginDaysSchema {
    static void visit(auto& days, const auto& field) {
        field("owed", days.owedDays);
        field("counted", days.lastCounted);
        field("countedUntil", days.lastCountedUntil);
    }
};

namespace JsonHelper {
namespace {

// The fallback for a type without an overload of its own below; it hands over to the json_to_value
// for that type.
template <class T>
void read(JsonView json, T& target) {
    json_to_value(json, target);
}

/// Every wide integer here is a time. The bound leaves room to calculate with one.
void read(JsonView json, std::int64_t& time) {
    // 2^40 is about 1.1e12, while a 64-bit integer reaches about 9.2e18. Sums and differences of
    // such times, and even a product with 1000, stay far from overflow.
    constexpr std::int64_t Bound = std::int64_t{1} << 40;
    time = readInteger(json, -Bound, Bound);
}

// Reads into an ordinary T first and then assigns it to the wrapper as a whole. If the inner read
// leaves the plain value untouched, the target becomes T{} and does not keep what it held.
template <class T>
void read(JsonView json, SafeValueT<T>& target) {
    T plain{};
    read(json, plain);
    target = plain;
}

template <class T>
void read(JsonView json, std::vector<T>& list) {
    // Cleared first, so the JSON replaces the list and is not appended to it. Each element gets
    // its place before it is read, which keeps the positions in step with the JSON.
    list.clear();
    for (const JsonView element : json.elements()) read(element, list.emplace_back());
}

template <class T>
void read(JsonView json, std::set<T>& set) {
    // The elements of a set are const and cannot be filled in place, so they are collected in a
    // list first. Duplicates fall together when the set is built.
    std::vector<T> list;
    read(json, list);
    set = {list.begin(), list.end()};
}

/// A repeated key keeps its first value.
template <class Key, class T>
void read(JsonView json, std::map<Key, T>& map) {
    for (const auto& [name, member] : json.members()) {
        T value{};
        read(member, value);
        // Names in a JSON object are strings. A map keyed by a number has to convert them, so "12"
        // is stored under 12, and names that convert to the same number count as repeated.
        if constexpr (std::same_as<Key, std::string>)
            map.emplace(name, std::move(value));
        else
            map.emplace(util::toInt(name), std::move(value));
    }
}

// Passing over a missing member lets a save without a newer field load with the value the object
// already has.
template <class T>
void readMember(JsonView object, std::string_view name, T& target) {
    if (const JsonView member = object[name]) read(member, target);
}

} // namespace

// The value is made an empty object first, because rapidjson can add members only to an object;
// whatever it held before is dropped.
void value_to_json(Document& document, rapidjson::Value& json, const UserData& data) {
    json.SetObject();
    UserDataSchema::visit(data,
                          [&](const char* name, const auto& field) { document.setValue(json, name, field); });
}

// Reads into the object as it stands, so a document that carries only "coin" changes only
// data.coin.
void json_to_value(JsonView json, UserData& data) {
    UserDataSchema::visit(data, [&](const char* name, auto& field) { readMember(json, name, field); });
}

void value_to_json(Document& document, rapidjson::Value& json, const LoginDays& days) {
    json.SetObject();
    LoginDaysSchema::visit(
        days, [&](const char* name, const auto& field) { document.setValue(json, name, field); });
}

void json_to_value(JsonView json, LoginDays& days) {
    LoginDaysSchema::visit(days, [&](const char* name, auto& field) { readMember(json, name, field); });
}

void value_to_json(Document& document, rapidjson::Value& json, const Level& level) {
    json.SetObject();
    document.setValue(json, "score", level.score);
    document.setValue(json, "stars", level.stars);
}

void json_to_value(JsonView json, Level& level) {
    readMember(json, "score", level.score);
    readMember(json, "stars", level.stars);
}

// "received" is not read back: only the server can say that today's bonus was taken.

void value_to_json(Document& document, rapidjson::Value& json, const DailyBonus& bonus) {
    json.SetObject();
    document.setValue(json, "days", bonus.days);
    document.setValue(json, "received", bonus.has_get_today);
}

// A bonus written above and read back here brings only its days. The writer gives neither
// "has_get_today" nor "remain_seconds", so those two fields keep their values.
void json_to_value(JsonView json, DailyBonus& bonus) {
    readMember(json, "days", bonus.days);
    readMember(json, "has_get_today", bonus.has_get_today);
    readMember(json, "remain_seconds", bonus.remain_seconds);
}

void json_to_value(JsonView json, FaceBookFriendData& record) {
    readMember(json, "id", record.id);
    // Goes through readLevelMap and not readMember, so that level numbers out of range are dropped
    // from a friend's record too.
    record.lvData = readLevelMap(json["lvData"]);
    readMember(json, "max_lv", record.max_lv);
    readMember(json, "nk", record.nk);
    readMember(json, "url", record.url);
}

LevelMap readLevelMap(JsonView json) {
    LevelMap levels;
    read(json, levels);
    // Filtered after reading, when the names have become numbers. Both ends of the range from 1 to
    // HighestLevel stay; a level 0 goes.
    std::erase_if(levels,
                  [](const auto& entry) { return entry.first < 1 || entry.first > UserData::HighestLevel; });
    return levels;
}

// A region is stored under its number times LevelsPerRegion, and "bk" is 1 while the gate is
// locked and 0 once it is open. readBlockData undoes both, so the two must change together.
void value_to_json(Document& document, rapidjson::Value& json, const AllBlockData& gates) {
    rapidjson::Value data(rapidjson::kObjectType);
    for (const auto& [region, gate] : gates) {
        rapidjson::Value entry(rapidjson::kObjectType);
        document.setValue(entry, "bk", gate.unlocked ? 0 : 1);
        document.setValue(entry, "id", gate.ids);
        document.setMember(data, std::to_string(region * LevelsPerRegion), entry);
    }
    json.SetObject();
    document.setMember(json, "data", data);
}

AllBlockData readBlockData(JsonView json) {
    AllBlockData gates;
    // Integer division brings the key back to its region: 3 * LevelsPerRegion gives 3, and so does
    // any level up to the one before 4 * LevelsPerRegion. If two keys fall in one region, the
    // first stays. A gate without "bk" counts as locked, since the default is 1 and only 0 means
    // open.
    for (const auto& [level, entry] : json["data"].members())
        gates.try_emplace(util::toInt(level) / LevelsPerRegion,
                          BlockData{.ids = entry["id"].asStrings(), .unlocked = entry["bk"].asInt(1) == 0});
    return gates;
}

} // namespace JsonHelper
