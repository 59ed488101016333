#pragma once

#include "desktop/servers/Account.h"

#include <optional>

/// Gives the sample accounts and friends of the Java side a life on the server. Their ids are a provider's
/// digit and then 001 or 002 for a player, 101 to 108 for a friend who has the game.
namespace desktop::samples {

bool isFriend(const std::string& id);

/// A friend starts with some progress, a player with some mail, anybody else with nothing.
Account newAccount(const std::string& id);

/// Friends grant every request and thank for every gift, at once. Other mail gets no answer.
std::optional<std::string> answerTo(const std::string& message);

} // namespace desktop::samples
