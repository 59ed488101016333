#pragma once

#include "engine/app/LocalServer.h"

#include <cstdint>
#include <vector>

/// The login days that the game server has counted as taken by one player, from its answer to the
/// start-of-game request until the device has paid their rewards. The server counts a day when it
/// answers, while the game pays it with the daily board, which may come in a later run; and a daily
/// record read from a save says nothing of what was paid. Kept in the player's save. Times are seconds
/// since 1970 on the device's clock.
class LoginDays final {
public:
    static constexpr int SecondsPerDay = 86400;

    /// Takes the server's word on today. True when it made a day owed: a day the server has just counted
    /// and that is not the one it counted last, told again before that one's end.
    bool count(const LocalServer::DailyBonus& fromServer, std::int64_t now);
    /// Login days of the series whose rewards are due, oldest first.
    const std::vector<SafeValueT<int>>& owed() const { return owedDays; }
    bool isOwed() const { return !owedDays.empty(); }
    /// Their rewards are paid.
    void settle() { owedDays.clear(); }

private:
    friend struct LoginDaysSchema;

    std::vector<SafeValueT<int>> owedDays;
    SafeValueT<int> lastCounted;               ///< The login day counted last; 0 before any.
    SafeValueT<std::int64_t> lastCountedUntil; ///< When the server's day of it ends.
};
