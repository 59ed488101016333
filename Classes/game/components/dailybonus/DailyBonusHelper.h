#pragma once

#include "game/components/dailybonus/BonusData.h"
#include "runtime/core/Object.h"

class DailyBonusPanel;
class LuaVal;

/// The rules of the daily bonus: a deck of cards, one of them free every eight hours, and a reward for each
/// day of logging in. It is for players who are logged in to a social network.
class DailyBonusHelper final {
public:
    static constexpr int SecondsPerFreeCard = 28800;
    static constexpr int LoginDays = 5;

    static DailyBonusHelper* getInstance();

    /// An empty deck deals a card that is worth nothing.
    BonusData randGetBonusData() const;
    BonusData decodeBonusData(const LuaVal& entry) const;
    /// In seconds; 0 while a card is free.
    int getTimeToFree() const;
    bool isFree() const { return getTimeToFree() <= 0; }

    /// `index` is the login day less one. A day without an entry has no reward.
    Prize getContinueLoginBonus(int index) const;
    /// Whether the server has counted a login day whose reward the player has yet to get, in this run or an
    /// earlier one. The daily record alone cannot tell: read from a save, it is never taken.
    bool canGetContinueLoginBonus() const;

    void showDailyBonusPanel();
    /// Also opens the panel when today's reward is waiting.
    void showIconInMap();

private:
    rt::Weak<DailyBonusPanel> shownPanel;
};
