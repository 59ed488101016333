#pragma once

#include "runtime/ui/Image.h"

/// A scroll bar: a thumb whose parent's origin is the centre of a track. 0 percent is the top or the left
/// end.
class MSlider final : public rt::Object {
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };

    /// Neither image may be missing. Both lengths start as the images' own.
    MSlider(rt::ui::Image* thumb, rt::ui::Image* track, Direction direction);

    void reSize(float newThumbLength, float newTrackLength);
    /// Gives the thumb this share of the track; hides it when that is all of it.
    void reSize(float ratio);

    /// Beyond 0 and 100 the thumb stays at the end and is squeezed.
    void setPercent(float percent);
    /// Where the thumb is now, also when something else has moved it.
    float getPercent() const;

    void setMovingListener(std::function<void()> listener) { movingListener = std::move(listener); }
    /// For whoever drags the thumb: tells the listener.
    void onScrollBarMove();

private:
    int axis() const { return direction == Direction::Horizontal ? 0 : 1; }
    /// How far the thumb moves from 0 to 100 percent.
    float travel() const;
    void setLength(rt::Node& image, float length) const;

    Direction direction;
    rt::Ref<rt::ui::Image> thumb;
    rt::Ref<rt::ui::Image> track;
    float thumbLength;
    float trackLength;
    std::function<void()> movingListener;
};
