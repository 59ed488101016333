#include "runtime/render/PendingPixels.h"

namespace rt {

void PendingPixels::make() {
    std::unique_lock lock(mutex_);
    if (state_ == State::Waiting) makeHere(lock);
}

const Image& PendingPixels::take() {
    std::unique_lock lock(mutex_);
    if (state_ == State::Waiting) makeHere(lock);
    made_.wait(lock, [this] { return state_ == State::Made; });
    return pixels_;
}

void PendingPixels::makeHere(std::unique_lock<std::mutex>& lock) {
    state_ = State::Making;
    lock.unlock();
    Image pixels = maker_();
    lock.lock();
    pixels_ = std::move(pixels);
    maker_ = {}; // It may hold the encoded bytes.
    state_ = State::Made;
    made_.notify_all();
}

} // namespace rt
