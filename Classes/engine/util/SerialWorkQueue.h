#pragma once

#include <deque>
#include <functional>
#include <memory>

/// One step of a `SerialWorkQueue`. Each of its two waits, in seconds, lasts at least a frame.
struct SerialWork {
    /// Must call `done` exactly once, at once or later.
    std::function<void(std::function<void()> done)> work;
    float firstDelay = 0;
    float secondDelay = 0;
    std::function<void()> done = {}; ///< Set by the queue.
};

/// Runs steps strictly one after another. The steps that are left when it is destroyed never run.
class SerialWorkQueue final {
public:
    SerialWorkQueue() = default;
    SerialWorkQueue(const SerialWorkQueue&) = delete;
    SerialWorkQueue& operator=(const SerialWorkQueue&) = delete;

    void push(SerialWork step);
    /// Starts the waits of the first step.
    void nextWork();
    /// A step counts until it has reported that it is done.
    bool empty() const { return steps.empty(); }

private:
    std::function<void()> whileBusy(std::function<void()> callback);

    std::deque<SerialWork> steps;
    std::shared_ptr<bool> lifeSign = std::make_shared<bool>();
};
