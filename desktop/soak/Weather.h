#pragma once

#include "desktop/host/Host.h"
#include "desktop/soak/Dice.h"

/// How the store, the social providers, the advertising networks and the servers treat the game.
namespace desktop::soak::weather {

/// Makes one of them fail, answer late or recover, and says what it did.
std::string change(Host& host, Dice& dice);
/// All answer further calls promptly and well.
void clear(Host& host);

} // namespace desktop::soak::weather
