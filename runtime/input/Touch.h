#pragma once

#include "runtime/core/Geometry.h"

namespace rt {

enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

/// One finger. Its places are world points (y up), except `viewLocation`, whose y grows downward.
struct Touch {
    int id = 0;
    Vec2 location{};
    Vec2 previousLocation{};
    Vec2 startLocation{};
    Vec2 viewLocation{};

    Vec2 delta() const { return location - previousLocation; }
};

enum class Key { Back, Menu };

} // namespace rt
