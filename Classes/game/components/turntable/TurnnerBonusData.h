#pragma once

#include "game/components/consumeeffect/Prize.h"

/// One sector of the prize wheel. Its angles are those of the wheel while the pointer is on it, in degrees
/// from 0 to 360; the sector that contains 0 ends before it starts.
struct TurnnerBonusData {
    static constexpr int FullTurn = 360;

    int span() const { return endRotation - startRotation + (startRotation < endRotation ? 0 : FullTurn); }
    bool contains(int angle) const { return (angle - startRotation + FullTurn) % FullTurn < span(); }

    int id = 0; ///< The number in its widgets' names.
    Prize prize;
    int probability = 0;
    std::string viewPath;
    int startRotation = 0;
    int endRotation = 0;
    bool isBigestBonus = false;
};
