#pragma once

#include "runtime/core/Object.h"

namespace rt {

class Node;

/// A change of a node over time. `runtime/actions/Actions.h` makes the usual ones.
///
/// An action remembers where its run started, so it serves one node at a time: give others a `clone`. It can
/// be run again afterwards.
class Action : public Object {
public:
    /// In seconds; 0 for an instant action.
    float duration() const { return duration_; }

    /// A copy that has not run yet.
    virtual Action* clone() const = 0;

    /// Starts a run: the moment to note the node's starting state.
    virtual void begin(Node&) {}
    /// Shows the state at a progress from 0 to 1; easing may overshoot both ends. A run ends with exactly 1.
    virtual void apply(Node& node, float progress) = 0;

    /// For `Node`: rewinds and begins.
    void start(Node& node);
    /// For `Node`: lets time pass, and tells whether the run is over.
    virtual bool advance(Node& node, float dt);

    int tag() const { return tag_; }
    Action* setTag(int tag) {
        tag_ = tag;
        return this;
    }

    /// For composite actions: whether the action being advanced was stopped by one of its own callbacks, in
    /// which case none of its remaining steps may run.
    static bool wasInterrupted();

protected:
    explicit Action(float duration) : duration_(duration > 0 ? duration : 0) {}

    float elapsed_ = 0;

private:
    float duration_;
    int tag_ = -1;
};

} // namespace rt
