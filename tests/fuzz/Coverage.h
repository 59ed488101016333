#pragma once

#include <cstddef>
#include <cstdint>

/// GCC reports coverage by a call in every basic block, and libFuzzer wants an array of counters. This joins
/// the two. It is linked into the game library of the sanitizer build.
namespace fuzz {

inline constexpr int counterBits = 16;
inline constexpr std::size_t counterCount = std::size_t{1} << counterBits;

/// How often each block has run, by a hash of its address.
extern std::uint8_t blockCounters[counterCount];

} // namespace fuzz
