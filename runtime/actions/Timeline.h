#pragma once

#include "runtime/core/Geometry.h"

#include <array>
#include <string>
#include <vector>

namespace rt {

class Node;

/// What keyframes can change.
enum class Property { X, Y, Dx, Dy, ScaleX, ScaleY, Rotation, Opacity, Red, Green, Blue, Visible, Display };

/// A value for every property.
class Pose final {
public:
    float& operator[](Property property) { return values_[static_cast<std::size_t>(property)]; }
    float operator[](Property property) const { return values_[static_cast<std::size_t>(property)]; }

    Vec2 position() const { return {(*this)[Property::X], (*this)[Property::Y]}; }
    Vec2 displacement() const { return {(*this)[Property::Dx], (*this)[Property::Dy]}; }
    Vec2 scale() const { return {(*this)[Property::ScaleX], (*this)[Property::ScaleY]}; }
    /// Both are brought into range, since curves overshoot.
    int opacity() const;
    Color color() const;
    void setColor(Color color);

    /// The pose part of the way to `target`; what cannot change gradually is the target's.
    Pose towards(const Pose& target, float share) const;

private:
    std::array<float, 13> values_{0, 0, 0, 0, 1, 1, 0, 255, 255, 255, 255, 1, 0};
};

/// A node's position, scale, rotation, colour, opacity and visibility.
Pose poseOf(const Node& node);
void applyPose(const Pose& pose, Node& node);

/// Keyframes for several named targets: a layout's action or an armature's movement. Time counts in frames.
struct Timeline {
    using Curve = float (*)(float);

    /// Sums of frame times fall a hair short of whole frames.
    static constexpr float roundingSlack = 1e-3f;

    struct Key {
        float frame;
        float value;
        Curve curve; ///< Shapes the way into this key; null leaves that to the timeline.
    };
    struct Channel {
        Property property;
        std::vector<Key> keys; ///< By frame; never empty.
    };
    struct Track {
        std::string target;
        std::vector<Channel> channels;

        /// Overwrites the properties that the track has keys for. A null `fallback` is linear.
        void sample(float frame, Curve fallback, Pose& pose) const;
    };
    struct Event {
        float frame;
        std::size_t track;
        std::string name;
    };

    std::string name;
    std::vector<Track> tracks;
    std::vector<Event> events; ///< By frame.
    float frames = 1;
    Curve curve = nullptr;
    bool loops = false;
};

} // namespace rt
