#pragma once

#include "runtime/render/Paint.h"
#include "runtime/render/SpriteFrame.h"

#include <glm/vec4.hpp>

#include <optional>
#include <string>

namespace rt {

/// Red, green, blue and alpha from 0 to 1.
using ParticleColor = glm::vec4;

/// A value that each particle draws evenly from `base - variance` to `base + variance`.
template <class T>
struct Varied {
    T base{};
    T variance{};
};

/// What a particle file says; docs/rendering.md lists its keys. Seconds, points, and degrees anticlockwise
/// from the x axis.
struct EmitterSettings {
    static constexpr float endless = -1;
    static constexpr float sameAsStart = -1;

    /// A missing or malformed file, or picture, gives nothing and a log line.
    static std::optional<EmitterSettings> read(const std::string& plist);

    /// The emission rate at which `total` particles are alive at once.
    float steadyRate() const;

    int total = 0;          ///< The most particles alive at once.
    float emissionRate = 0; ///< Each second. A file sets it to `total` over the base of `life`.
    float duration = endless;
    Varied<float> life;

    Varied<Vec2> position;
    Varied<float> angle;
    Varied<float> speed;
    Vec2 gravity{0, 0};
    Varied<float> radialAcceleration;
    Varied<float> tangentialAcceleration;

    Varied<float> startSize;
    Varied<float> endSize;
    Varied<float> startSpin; ///< Clockwise, like a node's rotation.
    Varied<float> endSpin;
    Varied<ParticleColor> startColor;
    Varied<ParticleColor> endColor;

    Ref<SpriteFrame> picture;
    Blend blend = Blend::Normal;
};

} // namespace rt
