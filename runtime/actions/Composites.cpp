// The actions that are made of others.

#include "runtime/actions/Actions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt::act {
namespace {

/// Actions laid out along one stretch of time, which makes both sequences and things done together.
class Timeline final : public Action {
public:
    struct Track {
        Ref<Action> action;
        float start = 0;
        enum { Waiting, Running, Over } state = Waiting;
    };

    Timeline(std::vector<Track> tracks, float seconds) : Action(seconds), tracks_(std::move(tracks)) {}

    // The copied tracks still refer to the same actions, so each is replaced by its own clone.
    // Otherwise two timelines would share the start values their actions record in begin.
    Action* clone() const override {
        auto* copy = make<Timeline>(*this);
        for (Track& track : copy->tracks_) track.action = track.action->clone();
        return copy;
    }

    // Only the states are reset. An action itself begins in apply once its start is reached, so a
    // step of a sequence sees the node as the steps before it left it.
    void begin(Node&) override {
        for (Track& track : tracks_) track.state = Track::Waiting;
    }

    void apply(Node& node, float progress) override {
        const float now = progress * duration();
        for (Track& track : tracks_) {
            // Returning rather than skipping relies on the ascending starts. The max lets tracks
            // that start at 0 run even while a curve has pulled the progress below 0.
            if (track.start > std::max(now, 0.f)) return;
            if (track.state == Track::Over) continue;
            if (track.state == Track::Waiting) track.action->begin(node);

            // A track that lasts to the end stays open, so that it follows a curve that overshoots and
            // returns.
            const float length = track.action->duration();
            const float end = track.start + length;
            // With two steps of 1 s, progress 0.75 means 1.5 s: the first is closed with exactly 1
            // and the second gets 0.5. Progress 1 closes whatever is left, even tracks that one
            // long step skipped over. Testing for zero length also keeps the division below from
            // dividing by zero.
            const bool over = length == 0 || progress == 1 || (now >= end && end < duration());
            track.state = over ? Track::Over : Track::Running;
            track.action->apply(node, over ? 1 : (now - track.start) / length);
            // After an interruption the remaining tracks are left untouched.
            if (wasInterrupted()) return;
        }
    }

private:
    std::vector<Track> tracks_; ///< By ascending start.
};

// Does its work in advance, while apply is empty. A timeline drives its tracks through apply, so
// inside one only the first begin would take effect.
class Forever final : public Action {
public:
    explicit Forever(Action* round) : Action(std::numeric_limits<float>::max()), round_(round) {}

    Action* clone() const override { return make<Forever>(round_->clone())->setTag(tag()); }
    void begin(Node& node) override { round_->begin(node); }
    void apply(Node&, float) override {}

    bool advance(Node& node, float dt) override {
        const float length = round_->duration();
        elapsed_ += dt;
        if (elapsed_ >= length) {
            // With a round of 2 s, reaching 2.5 s finishes the round, begins the next and applies
            // it at 0.25. A step over several rounds finishes only one, as fmod drops the whole
            // rounds between. A round of zero length runs once per call.
            elapsed_ = length > 0 ? std::fmod(elapsed_, length) : 0;
            round_->apply(node, 1);
            if (wasInterrupted()) return false;
            round_->begin(node);
        }
        if (length > 0) round_->apply(node, elapsed_ / length);
        return false;
    }

private:
    Ref<Action> round_;
};

class Eased final : public Action {
public:
    Eased(ease::Curve curve, Action* inner)
        : Action(inner->duration()), curve_(std::move(curve)), inner_(inner) {}

    Action* clone() const override { return make<Eased>(curve_, inner_->clone())->setTag(tag()); }
    void begin(Node& node) override { inner_->begin(node); }
    void apply(Node& node, float progress) override {
        // Progress 1 bypasses the curve, which may end a hair off 1. The inner action then lands
        // exactly on its goal, and a timeline inside sees the 1 that closes its tracks.
        inner_->apply(node, progress == 1 ? 1 : curve_(progress));
    }

private:
    ease::Curve curve_;
    Ref<Action> inner_;
};

// Durations of 1, 0 and 2 s start at 0, 1 and 1 in a sequence that lasts 3 s, or all at 0 for 2 s
// side by side. Either way the starts ascend, as Timeline needs.
Action* layOut(const std::vector<Action*>& actions, bool oneAfterAnother) {
    std::vector<Timeline::Track> tracks;
    float end = 0;
    for (Action* action : actions) {
        if (!action) continue;
        const float start = oneAfterAnother ? end : 0;
        tracks.push_back({action, start});
        end = std::max(end, start + action->duration());
    }
    return make<Timeline>(std::move(tracks), end);
}

} // namespace

Action* sequence(const std::vector<Action*>& steps) {
    return layOut(steps, true);
}

Action* together(const std::vector<Action*>& actions) {
    return layOut(actions, false);
}

Action* repeat(Action* action, int times) {
    // All tracks share one action, which works because each is over before the next begins it
    // anew. A count of zero or less, or a null action, gives an empty sequence.
    return sequence(std::vector(std::max(times, 0), action));
}

Action* forever(Action* action) {
    // Null passes through, so the result can still be an entry of sequence or together, which
    // leave it out.
    return action ? make<Forever>(action) : nullptr;
}

Action* ease(ease::Curve curve, Action* action) {
    return action ? make<Eased>(std::move(curve), action) : nullptr;
}

Action* callAfter(float seconds, std::function<void()> callback) {
    return sequence({delay(seconds), call(std::move(callback))});
}

} // namespace rt::act
