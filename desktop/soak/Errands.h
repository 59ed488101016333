#pragma once

#include "desktop/soak/Phone.h"

namespace desktop::soak {

/// Something that a player does, and in which the game writes what must not be lost.
struct Errand {
    const char* name;
    const char* startingSave;
    /// What has happened on the phone before. May be null.
    void (*history)(Phone&);
    /// From the launch to where the errand begins. May be null.
    void (*approach)(Player&);
    void (*perform)(Player&);
    /// In the launch after the mishap, on the map: throws `Failure` when something is missing. Returns how
    /// many purchases were granted twice, which is the price of never losing one.
    int (*verify)(Player&, const Phone&);
};

std::span<const Errand> errands();

/// What the errands have seen happen, for their verdicts after the mishap. The launches of one phone share
/// it.
struct Diary {
    /// The game went to the background, and came through it, with a mission won and its bonus run to come.
    bool wentAwayWon;
};

/// The first call allocates it, so it must come before the phone's first launch.
Diary& diary();

/// From the launch to the bare map.
void goToMap(Player& player);

} // namespace desktop::soak
