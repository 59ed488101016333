#pragma once

#include "runtime/assets/Image.h"

#include <condition_variable>
#include <functional>
#include <mutex>

namespace rt {

/// Pixels for a texture's next upload, made ahead on a worker thread. Whoever needs them first makes them:
/// the worker when it comes to them, or the upload, which waits only for a worker that has already begun.
class PendingPixels final {
public:
    /// Must be safe on any thread.
    using Maker = std::function<Image()>;

    explicit PendingPixels(Maker maker) : maker_(std::move(maker)) {}

    /// Does nothing when they are made or being made. Safe from any thread. Should the maker throw, they are
    /// left to `take`.
    void make();
    /// Makes them on this thread, unless someone has begun; a maker that throws here throws to the caller.
    const Image& take();

private:
    enum class State { Waiting, Making, Made };

    /// Called with the lock held, which it lets go of while it works.
    void makeHere(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable made_;
    State state_ = State::Waiting;
    Maker maker_;
    Image pixels_;
};

} // namespace rt
