#pragma once

#include <cstdint>

/// How a mission ended, beside what the player had achieved before that play.
struct SettlementInformation {
    int missionId = 0;
    bool win = false;
    int stars = 0;
    int bestStarsBefore = 0;
    int score = 0;
    int bestScoreBefore = 0;
    int maxLevelBefore = 0;
    std::int64_t finishTime = 0; ///< Seconds since 1970.

    bool isFirstWin() const { return win && maxLevelBefore < missionId; }
    bool isFirstScore() const { return bestScoreBefore == 0; }
    bool isNewBestScore() const { return bestScoreBefore > 0 && score > bestScoreBefore; }
    bool hasNewStars() const { return stars > bestStarsBefore; }
    /// Whether there is something to tell friends about.
    bool isRemarkable() const { return isFirstScore() || isNewBestScore() || hasNewStars(); }
};
