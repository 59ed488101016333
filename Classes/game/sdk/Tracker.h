#pragma once

#include "engine/util/AttributeSet.h"

#include <cstdint>
#include <functional>
#include <string>

/// The game's analytics events. They go to `BrimloftHelper`'s queue and have no effect on the game.
namespace Tracker {

enum class EarnType {
    FreePackage = 1,
    Turntable = 2,
    FirstLogin = 3,
    LoginBonus = 4,
    DailyCard = 5,
    FirstPassCoins = 6,
    FirstPassCash = 7,
    PurchaseChips = 9
};

enum class ConsumeType {
    MissionBooster = 1,
    PreGameBooster = 2,
    ExtraMoves = 3,
    RegionGate = 4,
    Lives = 5,
    ChipPack = 6,
    DailyCard = 7,
    FailureBooster = 8
};

/// What became of the thing that was paid for.
enum class Usage { UsedNow = -1, Kept = 1 };

class Event final : public util::attribute_set {
public:
    Event(std::string category, std::string name) : name(std::move(name)), category(std::move(category)) {}

    /// Lets a function fill in attributes.
    Event& invoke(const std::function<void(Event&)>& fill);
    /// Adds the attributes common to all events and writes them out, each behind an "&".
    std::string toQueryString();
    void send();

private:
    std::string name;
    std::string category;
};

/// The record of the mission being played.
class Mission final {
public:
    void onStart(unsigned level, unsigned maxLevel);
    void onUsedItem(unsigned count) { usedConsumables += count; }
    void onEnded(unsigned level, unsigned stars, bool won);

private:
    Event event{"play", "custom"};
    std::int64_t startTime = 0;
    unsigned usedConsumables = 0;
};

/// A pack that was bought. The caller adds "coin", "cash", "curHearts", "curCoins", "curCash" and "maxLevel".
class Purchase final : public util::attribute_set {
public:
    explicit Purchase(const std::string& storeId);
    void send() const;
};

void onEarn(EarnType type, double coins, double cash, int chips = 0);
/// Reports the balances too, so it comes after the spending.
void onConsume(ConsumeType type, const std::string& itemId, double coins, double cash, int level,
               Usage usage = Usage::UsedNow);
void onLogined(const std::string& ref, const std::string& fbid);
void onAccess();
void onPurchaseHK(const std::string& item, const std::string& value, const std::string& currency);
void onPurchaseBrimloft(const std::string& item, int cash, int coins, bool verified);

} // namespace Tracker
