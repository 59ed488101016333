/*
 * Draws bonus cards by weight from the config, works out when the next free card is due and looks
 * up the reward for a login day. The time of the last free card and the owed days are read from
 * UserData at each question, not kept here. It also opens the board, and its weak pointer to the
 * last one keeps a second from joining the queue behind it.
 */
#include "game/components/dailybonus/DailyBonusHelper.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "engine/app/ftue/FTUEManagerBase.h"
#include "engine/social/Social.h"
#include "game/components/dailybonus/DailyBonusPanel.h"
#include "game/components/mapUI/MapController.h"
#include "game/components/panel/PanelManager.h"
#include "runtime/core/Clock.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

DailyBonusHelper* DailyBonusHelper::getInstance() {
    static auto* instance = new DailyBonusHelper;
    return instance;
}

BonusData DailyBonusHelper::randGetBonusData() const {
    const LuaVal::Children& deck = Config::at("dailyBonus.rand").children();
    if (deck.empty()) return {};

    int total = 0;
    for (const auto& [key, entry] : deck) total += entry["probability"].getInt(0);

    // The first entry gets one unit more than its weight and the last one less; the deck's odds allow for
    // that.
    long left = total != 0 ? lrand48() % total : 0;
    // With weights 3 and 2 the draw is 0 to 4: 0 to 3 fall to zero or below at the first entry,
    // and 4 leaves 1, which the second entry takes.
    for (const auto& [key, entry] : deck)
        if (left -= entry["probability"].getInt(0); left <= 0) return decodeBonusData(entry);
    return decodeBonusData(deck.front().child);
}

BonusData DailyBonusHelper::decodeBonusData(const LuaVal& entry) const {
    return {.prize = {entry["bonusType"] == "coin" ? Prize::Type::Coin : Prize::Type::Cash,
                      entry["bonusAmount"].getInt(0)},
            .price = entry["price"].getInt(0),
            .iconPath = entry["iconPath"].getString()};
}

int DailyBonusHelper::getTimeToFree() const {
    const std::int64_t freeAt =
        Application::shared()->getUserData()->getLastDailyBonusTimeStamp() + SecondsPerFreeCard;
    // Clamped while still 64 bits wide, so the cast cannot overflow. With the last card at 1000 a
    // card is free at 29800: at 20000 this gives 9800, at 30000 it gives 0.
    return static_cast<int>(
        std::clamp<std::int64_t>(freeAt - rt::clock::seconds(), 0, std::numeric_limits<int>::max()));
}

Prize DailyBonusHelper::getContinueLoginBonus(int index) const {
    if (index < 0 || index >= LoginDays) return {};
    // The config counts days from 1, so index 0 reads entry 1 and index 4 entry 5.
    const LuaVal& entry = Config::at("dailyBonus.continueLogin")[index + 1];
    return {Prize::typeNamed(entry["type"].getString()), entry["amount"].getInt(0)};
}

bool DailyBonusHelper::canGetContinueLoginBonus() const {
    return Application::shared()->getUserData()->isLoginDayOwed();
}

void DailyBonusHelper::showDailyBonusPanel() {
    if (!Social::shared()->isLogined(true)) return;
    if (shownPanel) {
        // A board that neither runs nor closes has yet to get its turn, and will do for this
        // request too. One in any other state is sent away and replaced.
        const bool waitsInQueue = !shownPanel->isRunning() && !shownPanel->isClosing();
        if (waitsInQueue) return;
        shownPanel->exit();
    }
    shownPanel = DailyBonusPanel::create();
    PanelManager::sharePanelManager()->addPanel(shownPanel, PanelManager::Blocking);
}

void DailyBonusHelper::showIconInMap() {
    MapController::getInstance()->showDailyBonusIcon();
    if (!canGetContinueLoginBonus()) return;
    if (!FTUEManagerBase::shared()->isShowing()) return showDailyBonusPanel();

    // The server has answered late. On top of the panel that a lesson is about, this one could never be
    // closed.
    PanelManager::sharePanelManager()->addAllExitEvent([this] { showDailyBonusPanel(); });
}
