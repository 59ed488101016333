#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace desktop {

/// Writes the guest's save file before the game is launched, for a run that starts with a seasoned player.
///
/// Each setting is NAME=JSON, a member of the save's "udata". Besides those, levels=N has the first N
/// missions won, each with stars=N, and the region gates before the last of them open.
void writeStartingSave(const std::string& dataDir, std::span<const std::string> settings, std::int64_t now);

} // namespace desktop
