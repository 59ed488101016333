#pragma once

#include "desktop/soak/Phone.h"

namespace desktop::soak {

/// What a verdict lets pass, each the price of something worse: counted, not a finding.
enum class Allowance {
    None,
    /// The last purchase was granted twice, since it is never lost.
    GrantedTwice,
    /// The kill came after the game server had counted the day and before its answer was on the device's
    /// disk. The device cannot tell that answer, lost, from the day taken on another device.
    DayUntold
};

/// Something that a player does, and in which the game writes what must not be lost.
struct Errand {
    const char* name;
    const char* startingSave;
    /// What has happened on the phone before. May be null.
    void (*history)(Phone&);
    /// From the launch to where the errand begins. May be null.
    void (*approach)(Player&);
    void (*perform)(Player&);
    /// In the launch after the mishap, on the map: throws `Failure` when something is missing.
    Allowance (*verify)(Player&, const Phone&);
};

std::span<const Errand> errands();

/// What the errands have seen happen, for their verdicts after the mishap. The launches of one phone share
/// it.
struct Diary {
    /// The game went to the background, and came through it, with a mission won and its bonus run to come.
    bool wentAwayWon;
    /// At the kill the game server had been asked to start the game, and the device had not yet come through
    /// a frame, nor moved a file into place, since it took in the answer. Whatever the server counted then
    /// may be missing from the device's disk.
    bool startUntold;
};

/// The diary of the phone at hand.
Diary& diary();
/// Gives the phone about to be launched a diary of its own, which the processes that play other phones at the
/// same time do not share.
void newDiary();

/// From the launch to the bare map.
void goToMap(Player& player);

} // namespace desktop::soak
