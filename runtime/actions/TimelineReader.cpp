/*
 * Turns JSON descriptions into timelines and poses. Each key object is split into single property
 * values, which are sorted into one channel per property; its event, if any, goes into a list
 * shared by all tracks. Once all tracks are read, the events are put in order of time and the
 * length is settled. Poses use the same property names but go straight into a Pose.
 */
#include "runtime/actions/TimelineReader.h"

#include "runtime/actions/Easing.h"

#include <algorithm>
#include <utility>

namespace rt {
namespace {

// Lambdas without captures convert to the plain function pointers that Timeline stores. "step"
// stays at 0 all the way, so the old value holds until the next key's frame, where that key takes
// over.
const std::pair<std::string_view, Timeline::Curve> curves[] = {
    {"linear", [](float t) { return t; }},
    {"step", [](float) { return 0.f; }},
    {"sineIn", ease::sineIn},
    {"sineOut", ease::sineOut},
    {"sineInOut", ease::sineInOut},
    {"quadIn", [](float t) { return t * t; }},
    {"quadOut", [](float t) { return t * (2 - t); }},
    {"quadInOut", [](float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }},
    {"backIn", ease::backIn},
    {"backOut", ease::backOut},
    {"backInOut", ease::backInOut},
    {"expoIn", ease::exponentialIn},
    {"expoOut", ease::exponentialOut},
};

/// "scale" comes before the keys for one axis, which win.
constexpr std::pair<std::string_view, Property> numberKeys[] = {
    {"x", Property::X},
    {"y", Property::Y},
    {"dx", Property::Dx},
    {"dy", Property::Dy},
    {"scale", Property::ScaleX},
    {"scale", Property::ScaleY},
    {"scaleX", Property::ScaleX},
    {"scaleY", Property::ScaleY},
    {"rotation", Property::Rotation},
    {"opacity", Property::Opacity},
    {"display", Property::Display},
};

// Null is passed as the fallback, which in a key leaves the choice to the timeline and in a
// timeline means linear.
Timeline::Curve readCurve(JsonValue description) {
    return description["ease"].choice(curves, Timeline::Curve{});
}

/// Calls `take(property, value)` for each property that the object names.
template <class Taker>
void readProperties(JsonValue description, Taker take) {
    for (const auto& [key, property] : numberKeys)
        if (const JsonValue value = description[key]) take(property, value.number(0));
    if (const JsonValue visible = description["visible"])
        take(Property::Visible, visible.flag(true) ? 1.f : 0.f);
    if (const JsonValue value = description["color"]) {
        const Color color = value.color(white);
        take(Property::Red, color.r);
        take(Property::Green, color.g);
        take(Property::Blue, color.b);
    }
}

// A channel is created together with its first key, so none is ever empty. Keys are appended as
// they are read, so their order is that of the description.
void addKey(Timeline::Track& track, Property property, Timeline::Key key) {
    const auto channel = std::ranges::find(track.channels, property, &Timeline::Channel::property);
    if (channel == track.channels.end())
        track.channels.push_back({property, {key}});
    else
        channel->keys.push_back(key);
}

void readTrack(JsonValue keys, Timeline& timeline) {
    Timeline::Track track{std::string(keys.key()), {}};
    float frame = 0;
    for (const JsonValue& key : keys.items()) {
        const float previous = std::exchange(frame, key["frame"].number(0));
        // Equal frames are accepted; only a step back is rejected. The first key is compared with
        // 0, so a negative frame is rejected too.
        if (frame < previous) keys.reject("has keys out of order");

        const Timeline::Curve curve = readCurve(key);
        // Gathered first so that each property gets one key per object. With "scale" 2 and
        // "scaleY" 1, the 2 for ScaleY is erased and replaced by 1, while ScaleX keeps 2.
        std::vector<std::pair<Property, float>> values;
        readProperties(key, [&](Property property, float value) {
            std::erase_if(values, [&](const auto& earlier) { return earlier.first == property; });
            values.emplace_back(property, value);
        });
        for (const auto& [property, value] : values) addKey(track, property, {frame, value, curve});
        // The track is appended only after this loop, so the current size of the list is the index
        // it will have.
        if (const JsonValue event = key["event"])
            timeline.events.push_back({frame, timeline.tracks.size(), event.text()});
    }
    // The length grows to the latest key of any track and serves as the default when the
    // description gives none.
    timeline.frames = std::max(timeline.frames, frame);
    timeline.tracks.push_back(std::move(track));
}

} // namespace

Timeline readTimeline(JsonValue description, std::string name) {
    Timeline timeline;
    timeline.name = std::move(name);
    for (const JsonValue& keys : description["tracks"].members()) readTrack(keys, timeline);
    // Events were collected track by track, but playback walks them by frame. The stable sort
    // keeps events on the same frame in track order.
    std::ranges::stable_sort(timeline.events, {}, &Timeline::Event::frame);
    // At least one frame, so that a looping movement gets further with each round.
    timeline.frames = std::max(description["frames"].number(timeline.frames), 1.f);
    timeline.curve = readCurve(description);
    timeline.loops = description["loop"].flag(false);
    return timeline;
}

Pose readPose(JsonValue description) {
    Pose pose;
    // Later values simply overwrite earlier ones, so a single axis wins over "scale" here without
    // any erasing.
    readProperties(description, [&](Property property, float value) { pose[property] = value; });
    return pose;
}

} // namespace rt
