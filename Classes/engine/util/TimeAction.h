#pragma once

#include "runtime/core/Object.h"

#include <functional>

/// What a `TimeAction` is to do. Times are in seconds.
struct TimeActionVar {
    float duration = 0;
    std::function<void()> onComplete = {};
    float interval = 0; ///< Between ticks; 0 ticks in every frame.
    std::function<void(float elapsed)> onTick = {};
    int tickCount = 0;
    float elapsed = 0;
};

/// A timer that belongs to no node, so it runs on while panels or the board are paused. It ticks at most once
/// a frame, and the last tick comes before the completion.
///
/// The scheduler holds it while it runs: keep an `rt::Weak` or an `rt::Ref` to stop it later.
class TimeAction final : public rt::Object {
public:
    static TimeAction* run(TimeActionVar timer);
    /// Calls back once; a duration of 0 means the next frame.
    static TimeAction* run(float duration, std::function<void()> onComplete);
    static TimeAction* run(float duration, float interval, std::function<void(float elapsed)> onTick);

    explicit TimeAction(TimeActionVar timer);

    /// Ends the timer without a call.
    void stop();
    /// Ends a running timer with its completion, but without a last tick.
    void immediatelyComplete();

private:
    void update(float dt);

    TimeActionVar var;
    bool running = true;
};
