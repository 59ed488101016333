/*
 * Keeps the current step at the front through both waits and its work, until its `done` removes it
 * and starts the next.
 */
#include "engine/util/SerialWorkQueue.h"

#include "engine/util/TimeAction.h"

void SerialWorkQueue::push(SerialWork step) {
    step.done = whileBusy([this] {
        steps.pop_front();
        nextWork();
    });
    steps.push_back(std::move(step));
    // Only a step that enters an empty queue starts the waits; otherwise the `done` of the step
    // before it does.
    if (steps.size() == 1) nextWork();
}

void SerialWorkQueue::nextWork() {
    if (steps.empty()) return;
    const auto start = whileBusy([this] {
        const SerialWork step = steps.front(); // Its `done` erases the original, perhaps while it runs.
        step.work(step.done);
    });
    const auto waitAgain = whileBusy([this, start] { TimeAction::run(steps.front().secondDelay, start); });
    TimeAction::run(steps.front().firstDelay, waitAgain);
}

std::function<void()> SerialWorkQueue::whileBusy(std::function<void()> callback) {
    // The weak pointer is tested first: once the queue is destroyed, a late callback must not
    // touch `steps`.
    return [this, queue = std::weak_ptr(lifeSign), callback = std::move(callback)] {
        if (!queue.expired() && !steps.empty()) callback();
    };
}
