/*
 * Plays a sequence by running one tween on the root that sets every track's value from the elapsed
 * time, followed by a call to `complete`, which tells the delegate.
 */
#include "runtime/controls/SceneAnimator.h"

#include "runtime/actions/Actions.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

float valueAt(const std::map<float, float>& keys, float time) {
    // Finds the first key after `time`. Keys 0:0 and 2:10 give 2.5 at 0.5; times outside the keys
    // take the nearest key's value.
    const auto next = keys.upper_bound(time);
    if (next == keys.begin()) return next->second;
    const auto [since, value] = *std::prev(next);
    return next == keys.end() ? value
                              : std::lerp(value, next->second, (time - since) / (next->first - since));
}

} // namespace

bool SceneAnimator::play(const std::string& name) {
    const auto found = std::ranges::find(sequences_, name, &Sequence::name);
    if (found == sequences_.end() || !root_) return false;

    // Holds its own copy of the sequence, so a later `add` cannot invalidate it.
    const auto pose = [sequence = *found](Node&, float progress) {
        for (const Track& track : sequence.tracks)
            if (track.node) track.set(*track.node, valueAt(track.keys, progress * sequence.duration));
    };
    // Shows the first pose at once instead of waiting for the action's first step.
    pose(*root_, 0);
    root_->stopAction(playing_);
    playing_ = root_->run(act::sequence(
        {act::tween(found->duration, pose), act::call(whileAlive(this, [this, name] { complete(name); }))}));
    return true;
}

void SceneAnimator::complete(const std::string& name) {
    // The owner is held and the callback copied, because the callback may replace the delegate.
    if (const Ref<Object> held = delegate_.get()) Callback{onCompleted_}(*this, name);
}

void SceneAnimator::setDelegate(Object* owner, Callback callback) {
    delegate_ = owner;
    onCompleted_ = std::move(callback);
}

void SceneAnimator::forget(const Object* owner) {
    if (delegate_ == owner) setDelegate(nullptr, nullptr);
}

} // namespace rt
