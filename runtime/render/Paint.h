#pragma once

#include "runtime/core/Geometry.h"

#include <cstdint>

namespace rt {

class Program;

enum class Blend { Normal, Additive };

/// A premultiplied colour, as a vertex carries it.
struct VertexColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

/// How a picture is put on the screen.
struct Paint {
    Color color;
    int opacity = 255;
    Blend blend = Blend::Normal;
    Program* program = nullptr; ///< Null is the standard one.

    constexpr VertexColor vertexColor() const {
        const auto faded = [this](int channel) { return std::uint8_t((channel * opacity + 127) / 255); };
        return {faded(color.r), faded(color.g), faded(color.b), std::uint8_t(opacity)};
    }
};

} // namespace rt
