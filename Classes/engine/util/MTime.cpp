/*
 * Estimates the server's time as its last reading plus the device time that has passed since.
 */
#include "engine/util/MTime.h"

#include "runtime/core/Clock.h"

std::uint64_t MTime::getLocalityTimeSeed() {
    return static_cast<std::uint64_t>(rt::clock::milliseconds());
}

void MTime::setCurrentTimeStamp() {
    CT = getLocalityTimeSeed();
}

void MTime::setServerTimeSeed(std::uint64_t serverMilliseconds) {
    timeSeed = serverMilliseconds;
    setCurrentTimeStamp();
}

std::uint64_t MTime::getImitateTimeSeed() {
    // A reading of 5000 taken at device time 2000 gives 5300 at 2300.
    return getLocalityTimeSeed() + timeSeed - CT;
}

std::uint32_t microTime() {
    return static_cast<std::uint32_t>(rt::clock::milliseconds());
}
