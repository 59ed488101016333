#pragma once

#include "runtime/core/Geometry.h"

namespace rt {

/// The colour as seen through a tint: white changes nothing.
constexpr Color tinted(Color color, Color tint) {
    const auto channel = [](int own, int filter) { return static_cast<std::uint8_t>(own * filter / 255); };
    return {channel(color.r, tint.r), channel(color.g, tint.g), channel(color.b, tint.b)};
}

} // namespace rt
