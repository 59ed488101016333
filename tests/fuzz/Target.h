#pragma once

#include <string>
#include <vector>

namespace fuzz {

using Samples = std::vector<std::string>;

/// One kind of data that comes from outside.
struct Target {
    const char* name;
    /// Sound inputs to start from.
    Samples (*samples)();
    /// Hands the input to the game the way it really arrives, and uses what was read.
    void (*feed)(const std::string& input);
};

extern const Target saves, levels, language, layouts, armatures; // FileTargets.cpp
extern const Target replies, mail, updates;                      // ServerTargets.cpp
extern const Target store, social;                               // ProviderTargets.cpp

} // namespace fuzz
