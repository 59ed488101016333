#pragma once

#include "game/components/consumeeffect/Prize.h"

/// What one card of the daily bonus holds.
struct BonusData {
    BonusData forFree() const { return {prize, 0, iconPath}; }

    Prize prize;
    int price = 0; ///< In cash; 0 for a free card.
    std::string iconPath;
};
