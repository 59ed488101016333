/*
 * Evaluates keyframes and carries their values to and from nodes through a Pose, which holds one
 * float per property. Sampling a track overwrites only the properties it has keys for, so the
 * caller fills the pose with a base first. Poses can then be blended and applied to a node, where
 * colour and opacity are rounded to bytes.
 */
#include "runtime/actions/Timeline.h"

#include "runtime/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

bool changesGradually(Property property) {
    // Depends on the order of the enum: Visible and the properties after it switch at a key
    // instead of sliding.
    return property < Property::Visible;
}

std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 255.f)));
}

float valueAt(const Timeline::Channel& channel, float frame, Timeline::Curve fallback) {
    // Finds the first key after the frame, so a key counts from its own frame on. Of several keys
    // on one frame the last wins, and next is strictly later than previous, so the division below
    // can't be by zero.
    const auto next = std::ranges::upper_bound(channel.keys, frame, {}, &Timeline::Key::frame);
    // Before the first key its value already holds.
    if (next == channel.keys.begin()) return next->value;

    const Timeline::Key& previous = *std::prev(next);
    if (next == channel.keys.end() || !changesGradually(channel.property)) return previous.value;

    const float share = (frame - previous.frame) / (next->frame - previous.frame);
    // The curve belongs to the key being approached, not to the one being left.
    const Timeline::Curve curve = next->curve ? next->curve : fallback;
    return std::lerp(previous.value, next->value, curve ? curve(share) : share);
}

} // namespace

int Pose::opacity() const {
    return toByte((*this)[Property::Opacity]);
}

Color Pose::color() const {
    return {toByte((*this)[Property::Red]), toByte((*this)[Property::Green]),
            toByte((*this)[Property::Blue])};
}

void Pose::setColor(Color color) {
    (*this)[Property::Red] = color.r;
    (*this)[Property::Green] = color.g;
    (*this)[Property::Blue] = color.b;
}

Pose Pose::towards(const Pose& target, float share) const {
    Pose between = target;
    // Stops at the first property that can't slide; from there on the copied target values stay.
    for (std::size_t i = 0; changesGradually(static_cast<Property>(i)); ++i)
        between.values_[i] = std::lerp(values_[i], target.values_[i], share);
    return between;
}

// Displacement and display have no counterpart read from the node, so they keep their defaults.
Pose poseOf(const Node& node) {
    Pose pose;
    pose[Property::X] = node.position().x;
    pose[Property::Y] = node.position().y;
    pose[Property::ScaleX] = node.scale().x;
    pose[Property::ScaleY] = node.scale().y;
    pose[Property::Rotation] = node.rotation();
    pose[Property::Opacity] = static_cast<float>(node.opacity());
    pose[Property::Visible] = node.isVisible() ? 1 : 0;
    pose.setColor(node.color());
    return pose;
}

void applyPose(const Pose& pose, Node& node) {
    node.setPosition(pose.position());
    node.setScale(pose.scale());
    node.setRotation(pose[Property::Rotation]);
    node.setOpacity(pose.opacity());
    node.setVisible(pose[Property::Visible] != 0);
    node.setColor(pose.color());
}

void Timeline::Track::sample(float frame, Curve fallback, Pose& pose) const {
    for (const Channel& channel : channels) pose[channel.property] = valueAt(channel, frame, fallback);
}

} // namespace rt
