#pragma once

#include "desktop/soak/Rounds.h"

/// The commands of tools/soak. Each prints its report and returns the number of its findings.
namespace desktop::soak {

/// A round is a mission, played by the bot or by a pest, with the board inspected whenever it rests.
int soakMissions(const Plan& plan);
/// Measures how many moves the bot needs and what it scores, and prints content/levels/balance.txt.
int balanceLevels(const Plan& plan);

} // namespace desktop::soak
