/*
 * Keeps one state for the whole process and steps it on every draw, so that equal seeds give equal
 * sequences.
 */
#include "engine/util/MRandom.h"

#include "runtime/core/Clock.h"

namespace {
constexpr std::uint32_t Multiplier = 1103515245;
constexpr std::uint32_t Increment = 12345;
constexpr std::uint32_t Low31Bits = 0x7FFFFFFF;
} // namespace

MRandom::MRandom() {
    setSeed(rt::clock::seconds());
}

void MRandom::setSeed(std::int64_t newSeed) {
    seed = static_cast<std::uint32_t>(newSeed) & Low31Bits;
}

std::uint32_t MRandom::next() {
    // Unsigned overflow is harmless, since only the low 31 bits are kept.
    seed = (seed * Multiplier + Increment) & Low31Bits;
    return seed;
}
