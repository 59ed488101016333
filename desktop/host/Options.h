#pragma once

#include "runtime/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace desktop {

/// How the game is to be run.
struct Options {
    static const char* const usage;

    /// Adds what the arguments say. Throws `Failure` for a bad one.
    void parse(std::span<const std::string> arguments);

    std::string dataDir; ///< Empty for the default.
    std::string script;
    std::string locale; ///< Such as "es_ES"; empty for the user's own, or English when headless.
    std::optional<rt::Size> size;
    std::optional<std::uint32_t> seed;
    std::int64_t startTime = 1'748'854'800; ///< Where the simulated clock starts: a Monday morning.
    bool debug = false;
    bool offline = false;
    bool headless = false;
    bool help = false;
};

} // namespace desktop
