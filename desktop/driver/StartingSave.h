#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace desktop {

/// Writes a save file before the game is launched, for a run that starts with a seasoned player.
///
/// Each setting is NAME=JSON, a member of the save's "udata". Besides those, levels=N has the first N
/// missions won, each with stars=N, and the region gates before the last of them open; account=KEY, as
/// `account` reads it (facebook_5001, say), writes the save of that account in place of the guest's.
void writeStartingSave(const std::string& dataDir, std::span<const std::string> settings, std::int64_t now);

} // namespace desktop
