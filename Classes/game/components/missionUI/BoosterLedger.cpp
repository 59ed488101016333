/*
 * Four events feed two slots: the purchase whose fate is still open, and the latest selection.
 * Each event first settles a waiting purchase of another booster as kept, so after buying 5,
 * selecting 5 leaves it waiting while selecting 7 reports it. A use then empties the purchase slot
 * and starts a fresh selection.
 */
#include "game/components/missionUI/BoosterLedger.h"

#include "game/sdk/Tracker.h"
#include "runtime/core/Log.h"

namespace {

void report(const BoosterLedger::Entry& entry, Tracker::Usage usage, const char* outcome) {
    Tracker::onConsume(Tracker::ConsumeType::MissionBooster, std::to_string(entry.booster), entry.coins,
                       entry.cash, entry.level, usage);
    rt::log("%s", outcome);
}

} // namespace

void BoosterLedger::bought(const Entry& entry) {
    keepPurchaseOtherThan(entry.booster);
    purchase = entry;
}

void BoosterLedger::selected(const Entry& entry) {
    keepPurchaseOtherThan(entry.booster);
    selection = entry;
}

void BoosterLedger::deselected() {
    keepPurchaseOtherThan(GridCode::none);
    selection = {};
}

void BoosterLedger::used(const Entry& entry) {
    if (purchase) {
        keepPurchaseOtherThan(entry.booster);
        report(selection, Tracker::Usage::UsedNow, "buy , use");
    } else {
        report({.booster = entry.booster, .level = selection.level}, Tracker::Usage::UsedNow,
               "not buy , use");
    }
    purchase.reset();
    // The level outlives the use, because a later use without a purchase takes its level from
    // here.
    selection = {GridCode::empty, entry.coins, entry.cash, entry.level};
}

void BoosterLedger::keepPurchaseOtherThan(GridType booster) {
    if (!purchase || purchase->booster == booster) return;
    report(*purchase, Tracker::Usage::Kept, "buy , not use");
    purchase.reset();
}
