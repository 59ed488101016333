#pragma once

#include "desktop/driver/Player.h"

#include <cstdint>

namespace desktop {

/// Leads from wherever the game is to the bare map, by keys and touches alone, and makes sure that the map
/// answers a touch. A board on the way must come to rest first. Throws `Failure`, naming the place, when
/// there is no such way. Returns early when the game has quit.
void findWayHome(Player& player, std::uint32_t seed);

} // namespace desktop
