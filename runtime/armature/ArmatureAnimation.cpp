/*
 * Plays one movement at a time by moving a frame position along its timeline. Each advance reports
 * the events passed and any end of a round, and marks the armature stale; poseBones later samples
 * the tracks at that position. Receivers may start, stop or jump while they are called, so every
 * such change raises a run number, and a step that finds it changed gives up. Negative frames are
 * the time spent blending in from the previous pose.
 */
#include "runtime/armature/ArmatureAnimation.h"

#include "runtime/armature/Armature.h"
#include "runtime/armature/ArmatureData.h"
#include "runtime/core/Log.h"

#include <algorithm>

namespace rt {
namespace {

constexpr float framesPerSecond = 60;
/// Bounds the events of one step, whatever speed a script asks for.
constexpr float longestStep = 100'000;

} // namespace

ArmatureAnimation::ArmatureAnimation(Armature& armature, std::shared_ptr<const ArmatureData> data)
    : armature_(&armature), data_(std::move(data)) {}

bool ArmatureAnimation::play(int index, Playback playback) {
    if (!armature_) return false;
    if (index < 0 || index >= movementCount()) {
        logFault("Armature \"%s\" has no movement number %d.", armature_->name().c_str(), index);
        return false;
    }

    blendFrames_ = static_cast<float>(std::max(playback.blendFrames, 0));
    blendFrom_.clear();
    if (blendFrames_ > 0) {
        // Must come before the movement changes: it brings the bones up to date with the old one,
        // and those poses are where the blend starts.
        armature_->settle();
        for (const Bone* bone : armature_->bones_) blendFrom_.push_back(bone->pose_);
    }

    movement_ = index;
    // A timeline of 30 frames asked to last 60 gets a rate of 0.5.
    rate_ = playback.frames > 0 ? timeline().frames / static_cast<float>(playback.frames) : 1;
    loops_ = playback.loop < 0 ? timeline().loops : playback.loop != Playback::once;
    // Drops only the timeline's curve; keys with a curve of their own keep it.
    curve_ = playback.easing == Playback::linear ? nullptr : timeline().curve;
    started_ = false;
    goToFrame(0, true);
    // Set after goToFrame, which would clamp it to 0. Blending over 10 frames at rate 0.5 starts
    // at -5 and reaches 0 after 10 frames at normal speed. Events at frame 0 wait until then.
    frame_ = -blendFrames_ * rate_;
    return true;
}

bool ArmatureAnimation::play(std::string_view name, Playback playback) {
    if (const int index = indexOf(name); index >= 0) return play(index, playback);
    if (armature_)
        logFault("Armature \"%s\" has no movement \"%s\".", armature_->name().c_str(),
                 std::string(name).c_str());
    return false;
}

void ArmatureAnimation::stop() {
    // Tells a step in progress, if a receiver called this, that it must not go on.
    ++run_;
    playing_ = false;
}

void ArmatureAnimation::goToFrame(int frame, bool playOn) {
    if (!armature_ || movement_ < 0) return;

    ++run_;
    frame_ = std::clamp(static_cast<float>(frame), 0.f, timeline().frames);
    const auto& events = timeline().events;
    // Events before the frame are skipped without a report; one exactly on it is still to come.
    nextEvent_ = std::ranges::lower_bound(events, frame_, {}, &Timeline::Event::frame) - events.begin();
    playing_ = true;
    paused_ = !playOn;
    armature_->stale_ = true;
}

int ArmatureAnimation::movementCount() const {
    return static_cast<int>(data_->movements.size());
}

const std::string& ArmatureAnimation::movementName() const {
    static const std::string none;
    return movement_ < 0 ? none : timeline().name;
}

int ArmatureAnimation::currentFrame() const {
    // The slack makes 11.9995 count as frame 12, and the clamp shows the blend as frame 0.
    return movement_ < 0
               ? 0
               : static_cast<int>(std::clamp(frame_ + Timeline::roundingSlack, 0.f, timeline().frames));
}

int ArmatureAnimation::indexOf(std::string_view name) const {
    for (int index = 0; index < movementCount(); ++index)
        if (data_->movements[index].timeline.name == name) return index;
    return -1;
}

// Needs a chosen movement, so callers check movement_ first.
const Timeline& ArmatureAnimation::timeline() const {
    return data_->movements[movement_].timeline;
}

void ArmatureAnimation::advance(float dt) {
    // The start is reported by the first step rather than by play, so a receiver set right after
    // play still hears of it.
    if (!std::exchange(started_, true) && !report(MovementEvent::Start)) return;

    const float step = dt * framesPerSecond * rate_ * speedScale_;
    const float length = timeline().frames;
    // A step of zero or less leaves the position alone, so a negative speed doesn't play
    // backwards.
    if (step > 0) frame_ += std::min(step, std::max(longestStep, length));
    armature_->stale_ = true;

    // Events up to the end are reported before the end itself. With a length of 30, reaching 65
    // goes round twice, reports each round and stops at 5.
    while (reportFrameEvents() && frame_ + Timeline::roundingSlack >= length) {
        if (!loops_) {
            frame_ = length;
            // The state is final before the report, and nothing is written after it, so a receiver
            // can start another movement.
            playing_ = false;
            report(MovementEvent::Complete);
            return;
        }
        // The slack can end a round a little early, at 29.9995 of 30, which would otherwise leave
        // a negative frame and look like a blend.
        frame_ = std::max(frame_ - length, 0.f);
        nextEvent_ = 0;
        if (!report(MovementEvent::LoopComplete)) return;
    }
}

bool ArmatureAnimation::reportFrameEvents() {
    const ArmatureData::Movement& movement = data_->movements[movement_];
    // Capped at the length, so events of the next round wait until the position has wrapped.
    const float reached = std::min(frame_, movement.timeline.frames) + Timeline::roundingSlack;
    const auto& events = movement.timeline.events;
    while (nextEvent_ < events.size() && events[nextEvent_].frame <= reached) {
        // Moved on before the call, so that a receiver that jumps elsewhere has its new position
        // in the list kept.
        const Timeline::Event& event = events[nextEvent_++];
        Bone& bone = *armature_->bones_[movement.bones[event.track]];
        const auto notify = [&](const auto& receiver) {
            receiver(bone, event.name, static_cast<int>(event.frame), currentFrame());
        };
        if (!call(onFrameEvent, notify)) return false;
    }
    return true;
}

bool ArmatureAnimation::report(MovementEvent event) {
    return call(onMovementEvent, [&](const auto& receiver) { receiver(*armature_, event, timeline().name); });
}

template <class Receiver, class Notifier>
bool ArmatureAnimation::call(const Receiver& receiver, Notifier notify) {
    if (!receiver) return true;

    const unsigned run = run_;
    const bool wasRunning = armature_->isRunning();
    notify(Receiver(receiver)); // A copy, since it may replace itself.
    armature_->stale_ = true;
    // False if the receiver started, stopped or jumped, paused, or took the armature in or out of
    // the running scene. The step then ends at once.
    return run == run_ && !paused_ && armature_->isRunning() == wasRunning;
}

void ArmatureAnimation::poseBones() const {
    if (movement_ < 0) return;

    const auto& bones = armature_->bones_;
    const ArmatureData::Movement& movement = data_->movements[movement_];
    // During a blend the movement stands at its first frame.
    const float frame = std::clamp(frame_ + Timeline::roundingSlack, 0.f, movement.timeline.frames);
    for (std::size_t track = 0; track < movement.bones.size(); ++track)
        if (Bone& bone = *bones[movement.bones[track]]; !bone.ignoresMovement_)
            movement.timeline.tracks[track].sample(frame, curve_, bone.pose_);

    if (frame_ >= 0) return;
    // With 10 blend frames at rate 0.5, frame -2.5 gives 0.5, half way from the old pose to the
    // new. A negative frame comes only from a blend, so the divisor isn't 0.
    const float share = 1 + frame_ / (blendFrames_ * rate_);
    // Bones are only added at the end, so the indices still match; any added since play have no
    // old pose and don't blend.
    for (std::size_t i = 0; i < blendFrom_.size(); ++i)
        bones[i]->pose_ = blendFrom_[i].towards(bones[i]->pose_, share);
}

} // namespace rt
