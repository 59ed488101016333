#include "runtime/render/PendingPixels.h"

namespace rt {

void PendingPixels::make() {
    std::unique_lock lock(mutex_);
    if (state_ != State::Waiting) return;
    try {
        makeHere(lock);
    } catch (...) {
        // Out of memory, say: the upload tries again on its own thread, where a failure is seen.
    }
}

const Image& PendingPixels::take() {
    std::unique_lock lock(mutex_);
    while (state_ != State::Made) {
        if (state_ == State::Waiting)
            makeHere(lock);
        else
            made_.wait(lock);
    }
    return pixels_;
}

void PendingPixels::makeHere(std::unique_lock<std::mutex>& lock) {
    state_ = State::Making;
    lock.unlock();
    Image pixels;
    try {
        pixels = maker_();
    } catch (...) {
        // Whoever waits for them would otherwise wait for ever.
        lock.lock();
        state_ = State::Waiting;
        made_.notify_all();
        throw;
    }
    lock.lock();
    pixels_ = std::move(pixels);
    maker_ = {}; // It may hold the encoded bytes.
    state_ = State::Made;
    made_.notify_all();
}

} // namespace rt
