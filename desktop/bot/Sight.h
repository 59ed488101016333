#pragma once

#include "runtime/core/Geometry.h"

#include <string>
#include <vector>

namespace desktop {

/// The screen at one glance, for a player who does not know what to expect there.
struct Sight {
    struct Target {
        std::string name;
        rt::Vec2 pixel;
    };

    static Sight take();

    /// The topmost panel, or else the screen.
    const std::string& front() const { return panels.empty() ? screen : panels.back(); }
    /// Differs whenever the player has got somewhere else.
    std::string place() const;

    std::string screen;
    std::vector<std::string> panels; ///< Their classes, from the bottom up.
    std::vector<Target> targets;     ///< The widgets that take touches, but for those behind a backdrop.
    int tutorialStep = 0;
};

} // namespace desktop
