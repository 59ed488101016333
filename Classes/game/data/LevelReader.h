#pragma once

#include <string>

class Mission;

/// Turns the text of a level file (docs/levels.md) into a mission.
namespace LevelReader {

/// Far beyond what a screen can show; it only keeps a broken file from taking all memory.
inline constexpr int largestSide = 32;

/// Fills a fresh mission. Returns null, or why the level cannot be played: the mission is then of no use.
const char* read(const std::string& text, Mission& mission);

} // namespace LevelReader
