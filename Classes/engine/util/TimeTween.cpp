/*
 * Ages queued calls by the time that its owner passes in, and removes them after the pass.
 */
#include "engine/util/TimeTween.h"

TimeDelay::TimeDelay(float delay, std::function<void()> callback)
    : callback(std::move(callback)), remaining(delay) {}

void TimeDelay::onWorldTimerRunHandler(float dt) {
    remaining -= dt;
    if (complete || remaining > 0) return;
    complete = true;
    callback();
}

TimeTween* TimeTween::getInstance() {
    static auto* instance = new TimeTween;
    return instance;
}

void TimeTween::delayedCall(float delay, std::function<void()> callback) {
    if (!callback) return;
    if (delay <= 0)
        callback();
    else
        delays.emplace_back(delay, std::move(callback));
}

void TimeTween::onWorldTimerRunHandler(float dt) {
    advancing = true;
    // An index and a fresh size on each turn, because a callback may append to the deque, which
    // invalidates iterators.
    for (std::size_t i = 0; i < delays.size(); ++i) delays[i].onWorldTimerRunHandler(dt);
    advancing = false;
    std::erase_if(delays, [](const TimeDelay& delay) { return delay.isComplete(); });
}

void TimeTween::reset() {
    for (TimeDelay& delay : delays) delay.cancel();
    // During a pass the entries are merely marked; clearing would destroy the callback that is
    // running.
    if (!advancing) delays.clear();
}
