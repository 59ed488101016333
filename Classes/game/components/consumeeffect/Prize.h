#pragma once

#include "game/sdk/Tracker.h"

#include <string>

/// Coins or cash that the player can win.
struct Prize {
    enum class Type { None = 0, Coin = 1, Cash = 2 };

    /// The configuration calls them "coin" and "cash".
    static Type typeNamed(const std::string& name);

    /// Credits the player and reports where it came from.
    void grant(Tracker::EarnType source) const;

    /// A reward is credited, and so saved, as soon as it is won, for a quit must not lose it; but the map
    /// bar's counters leave it out from `hide` until `reveal`, when the player sees it arrive.
    void hide() const;
    void reveal() const;
    /// As `reveal`, for a counter that is no longer on screen, or an owner on its way out.
    void unhide() const;
    /// Of that kind, credited but not yet shown.
    static int hidden(Type type);

    int coins() const { return type == Type::Coin ? amount : 0; }
    int cash() const { return type == Type::Cash ? amount : 0; }

    Type type = Type::None;
    int amount = 0;
};
