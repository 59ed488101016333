#pragma once

#include <cstdint>

/// The wall clock. Nothing in the game reads the system's own, so that a host can simulate time.
namespace rt::clock {

/// Since 1970-01-01 00:00 UTC.
std::int64_t seconds();
std::int64_t milliseconds();
std::int64_t microseconds();

/// Stops the clock at this many seconds since 1970; from then on only `advance` moves it.
void simulateFrom(std::int64_t seconds);
void advance(double seconds);
bool isSimulated();

} // namespace rt::clock
