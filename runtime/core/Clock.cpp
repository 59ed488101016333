/*
 * Reads the time as one microsecond count, from the system clock until `simulateFrom` switches to
 * a stored counter, and divides the coarser units down from it, so that 1,999,999 microseconds
 * give 1999 milliseconds and 1 second.
 */
#include "runtime/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace rt::clock {
namespace {

constexpr std::int64_t microsecondsPerSecond = 1'000'000;

std::atomic<bool> simulated = false;
std::atomic<std::int64_t> simulatedMicroseconds = 0;

} // namespace

std::int64_t microseconds() {
    if (simulated) return simulatedMicroseconds;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

std::int64_t milliseconds() {
    return microseconds() / 1000;
}

std::int64_t seconds() {
    return microseconds() / microsecondsPerSecond;
}

void simulateFrom(std::int64_t seconds) {
    // Stored before the flag is raised, so that another thread which finds `simulated` true also
    // finds the start time.
    simulatedMicroseconds = seconds * microsecondsPerSecond;
    simulated = true;
}

void advance(double seconds) {
    simulatedMicroseconds += std::llround(seconds * microsecondsPerSecond);
}

bool isSimulated() {
    return simulated;
}

} // namespace rt::clock
