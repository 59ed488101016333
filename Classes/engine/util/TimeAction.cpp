/*
 * Counts time on the shared scheduler: `run` registers `update`, which adds up the elapsed time,
 * ticks and then completes. Both ways to end clear `running`, so a tick that stops the timer also
 * prevents its completion.
 */
#include "engine/util/TimeAction.h"

#include "runtime/core/Scheduler.h"

#include <algorithm>

namespace {
constexpr float everyFrameBelow = 1e-7f;
}

TimeAction* TimeAction::run(TimeActionVar timer) {
    auto* action = rt::make<TimeAction>(std::move(timer));
    rt::Scheduler::shared().every(action, "step", 0, [action](float dt) { action->update(dt); });
    return action;
}

TimeAction* TimeAction::run(float duration, std::function<void()> onComplete) {
    return run({.duration = duration, .onComplete = std::move(onComplete), .interval = duration});
}

TimeAction* TimeAction::run(float duration, float interval, std::function<void(float)> onTick) {
    return run({.duration = duration, .interval = interval, .onTick = std::move(onTick)});
}

TimeAction::TimeAction(TimeActionVar timer) : var(std::move(timer)) {}

void TimeAction::stop() {
    running = false;
    rt::Scheduler::shared().cancelAll(this);
}

void TimeAction::immediatelyComplete() {
    if (!running) return;
    const rt::Ref<TimeAction> held = this;
    stop();
    if (const auto onComplete = std::exchange(var.onComplete, nullptr)) onComplete();
}

void TimeAction::update(float dt) {
    // A callback may stop the timer and so end the scheduler's hold on it; this reference keeps it
    // alive until the end.
    const rt::Ref<TimeAction> held = this;
    var.elapsed = std::min(var.elapsed + dt, var.duration);
    // Multiplied from the count, so that late frames do not shift the later ticks.
    const float nextTick = static_cast<float>(var.tickCount + 1) * var.interval;
    if (var.interval <= everyFrameBelow || var.elapsed >= nextTick) {
        if (var.onTick) var.onTick(var.elapsed);
        ++var.tickCount;
    }
    if (var.elapsed >= var.duration) immediatelyComplete();
}
