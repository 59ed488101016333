#include "engine/app/LoginDays.h"

bool LoginDays::count(const LocalServer::DailyBonus& fromServer, std::int64_t now) {
    const int day = fromServer.days;
    if (fromServer.has_get_today || day <= 0) return false;
    // A late or repeated answer. On another day the series has moved on, or has begun again, which takes
    // more than a day.
    if (day == lastCounted && now < lastCountedUntil) return false;

    const int remaining = fromServer.remain_seconds;
    lastCounted = day;
    lastCountedUntil = now + (remaining > 0 ? remaining : SecondsPerDay);
    owedDays.emplace_back(day);
    return true;
}
