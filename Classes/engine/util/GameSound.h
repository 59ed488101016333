#pragma once

/// Ties `SoundHelper` to the configuration's "audio" table and to the player's saved switches.
namespace GameSound {

/// Registers the configured sounds and applies the switches. May be repeated.
void init();

void setBGMEnable(bool on);
void setEffectEnable(bool on);

/// Draws the board's music by the weights of the mission's region.
void playGridBGM(int missionId);

} // namespace GameSound
