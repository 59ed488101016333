#pragma once

#include <deque>
#include <functional>

/// One pending call of `TimeTween`.
class TimeDelay final {
public:
    TimeDelay(float delay, std::function<void()> callback);

    void onWorldTimerRunHandler(float dt);
    bool isComplete() const { return complete; }
    /// Completes without the call.
    void cancel() { complete = true; }

private:
    bool complete = false;
    std::function<void()> callback;
    float remaining;
};

/// The board's delayed calls. It has no clock: its time passes only while the board updates.
///
/// Calls that fall due in one frame run in the order in which they were queued, and a call queued during a
/// frame is aged by that frame too.
class TimeTween final {
public:
    static TimeTween* getInstance();

    /// A delay of 0 seconds or less calls back before returning.
    void delayedCall(float delay, std::function<void()> callback);
    void onWorldTimerRunHandler(float dt);
    /// Drops every pending call. Safe from inside one of them.
    void reset();

private:
    std::deque<TimeDelay> delays; ///< A deque, so that a running entry stays put while others are appended.
    bool advancing = false;
};
