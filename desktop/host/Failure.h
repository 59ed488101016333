#pragma once

#include <stdexcept>

namespace desktop {

/// Ends a run with one line for the user. It is only ever thrown between frames, never through the game.
class Failure final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace desktop
