#pragma once

#include "game/components/consumeeffect/Prize.h"

/// What one card of the daily bonus holds.
struct BonusData {
    Prize prize;
    int price = 0; ///< In cash; 0 for a free card.
    std::string iconPath;
};
