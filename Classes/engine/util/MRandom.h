#pragma once

#include <cstdint>

/// The board's random numbers: one linear congruential sequence of 31 bits for the whole process.
/// Draw through `MUtil::random`, which sees to it that the sequence is seeded.
class MRandom final {
public:
    /// Constructing only seeds: with the time, or with the given number.
    MRandom();
    explicit MRandom(std::int64_t newSeed) { setSeed(newSeed); }

    static void setSeed(std::int64_t newSeed);
    static std::uint32_t next();

private:
    static inline std::uint32_t seed = 0;
};
