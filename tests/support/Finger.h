#pragma once

#include "runtime/scene/Director.h"
#include "tests/support/Fixtures.h"

/// Real touches, through the director, at world points.
namespace test::finger {

inline void act(rt::TouchPhase phase, rt::Vec2 point, int id = 0) {
    rt::Director& director = rt::Director::shared();
    director.touch(phase, id, director.worldToPixel(point));
}

inline void down(rt::Vec2 point, int id = 0) {
    act(rt::TouchPhase::Began, point, id);
}

inline void move(rt::Vec2 point, int id = 0) {
    act(rt::TouchPhase::Moved, point, id);
}

inline void up(rt::Vec2 point, int id = 0) {
    act(rt::TouchPhase::Ended, point, id);
}

inline void tap(rt::Vec2 point) {
    down(point);
    up(point);
}

/// Presses and moves evenly for so many frames, and stays down.
inline void slide(rt::Vec2 from, rt::Vec2 to, int frames) {
    down(from);
    for (int frame = 1; frame <= frames; ++frame) {
        move(from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames));
        runFrames(1);
    }
}

inline void swipe(rt::Vec2 from, rt::Vec2 to, int frames) {
    slide(from, to, frames);
    up(to);
}

} // namespace test::finger
