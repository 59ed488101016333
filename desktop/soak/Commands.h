#pragma once

#include "desktop/soak/Rounds.h"

/// The commands of tools/soak. Each prints its report and returns the number of its findings.
namespace desktop::soak {

/// A round is a mission, played by the bot or by a pest, with the board inspected whenever it rests.
int soakMissions(const Plan& plan);
/// A round is a new phone in a monkey's hands. The count is that of the inputs.
int soakMonkey(const Plan& plan);
/// A round kills the game in the middle of an errand, and fails one of its calls to the disk in another run.
int soakKills(const Plan& plan);
/// Measures how many moves the bot needs and what it scores, and prints content/levels/balance.txt.
int balanceLevels(const Plan& plan);

} // namespace desktop::soak
