#pragma once

#include <cstdint>

/// The device's clock and an estimate of the server's, in milliseconds since 1970.
class MTime final {
public:
    static std::uint64_t getLocalityTimeSeed();
    static void setCurrentTimeStamp();
    static void setServerTimeSeed(std::uint64_t serverMilliseconds);
    /// What the server's clock should read now.
    static std::uint64_t getImitateTimeSeed();

private:
    static inline std::uint64_t CT = 0; ///< The device's time when the server's was `timeSeed`.
    static inline std::uint64_t timeSeed = 0;
};

/// The wall clock in milliseconds. It wraps around, so only differences mean anything.
std::uint32_t microTime();
