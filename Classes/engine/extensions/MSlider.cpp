/*
 * Turns a percentage into a position and a squeeze of the thumb along one axis, and reads the
 * percentage back from the position. Both conversions depend on the stored lengths, so a resize
 * can change what the same position means; it does not move the thumb.
 */
#include "engine/extensions/MSlider.h"

#include <algorithm>
#include <cmath>

MSlider::MSlider(rt::ui::Image* thumb, rt::ui::Image* track, Direction direction)
    : direction(direction), thumb(thumb), track(track), thumbLength(thumb->size().extent()[axis()]),
      trackLength(track->size().extent()[axis()]) {
    thumb->setKeepsImageSize(false);
}

void MSlider::reSize(float newThumbLength, float newTrackLength) {
    thumbLength = newThumbLength;
    trackLength = newTrackLength;
    setLength(*thumb, thumbLength);
    setLength(*track, trackLength);
}

void MSlider::reSize(float ratio) {
    // A negative ratio or NaN passes neither test and leaves the thumb as it is.
    if (ratio >= 1) {
        thumb->setVisible(false);
    } else if (ratio >= 0) {
        thumbLength = ratio * trackLength;
        setLength(*thumb, thumbLength);
    }
}

void MSlider::setPercent(float percent) {
    // A list that exactly fits its view gives its percent as a division by zero.
    if (!std::isfinite(percent)) percent = 0;
    const float onTrack = std::clamp(percent, 0.f, 100.f);
    // Zero within the range; 120 percent gives -0.2, which scales the thumb to 0.8 of its length.
    const float squeeze = (onTrack - percent) / 100;

    rt::Vec2 scale = thumb->scale();
    scale[axis()] = 1 - std::abs(squeeze);
    thumb->setScale(scale);

    rt::Vec2 position = thumb->position();
    position[axis()] = travel() * (onTrack - 50) / 100 + squeeze * thumbLength / 2;
    thumb->setPosition(position);
}

float MSlider::getPercent() const {
    return travel() == 0 ? 0 : std::clamp(50 + 100 * thumb->position()[axis()] / travel(), 0.f, 100.f);
}

void MSlider::onScrollBarMove() {
    // Calls a copy, so the listener may replace itself while it runs.
    if (const auto listener = movingListener) listener();
}

// Negative for a vertical bar with a thumb shorter than its track, since y falls as the percentage
// rises: a thumb of 20 on a track of 100 goes from 40 down to -40.
float MSlider::travel() const {
    return direction == Direction::Horizontal ? trackLength - thumbLength : thumbLength - trackLength;
}

void MSlider::setLength(rt::Node& image, float length) const {
    rt::Vec2 extent = image.size().extent();
    extent[axis()] = length;
    image.setSize({extent.x, extent.y});
}
