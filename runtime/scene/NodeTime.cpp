// A node's actions and timers.

#include "runtime/scene/Action.h"
#include "runtime/scene/Node.h"

#include <algorithm>

namespace rt {
namespace {

constexpr std::string_view updateKey = "update";

/// The nodes that have actions, in the order in which they got their first.
std::vector<Weak<Node>>& actingNodes() {
    static auto& nodes = *new std::vector<Weak<Node>>;
    return nodes;
}

/// The action being advanced. Stopping it clears this, which is how its remaining steps learn of it.
const Action* advancing = nullptr;
bool insideAdvance = false;

} // namespace

bool Action::wasInterrupted() {
    return insideAdvance && !advancing;
}

Action* Node::run(Action* action) {
    if (!action) return nullptr;

    const Ref<Action> held = action;
    stopAction(action);
    actions_.push_back(held);
    if (!std::exchange(listedForActions_, true)) actingNodes().emplace_back(this);
    action->start(*this);
    return action;
}

void Node::stopAction(const Action* action) {
    const auto found = std::ranges::find(actions_, action, &Ref<Action>::get);
    if (found == actions_.end()) return;

    if (action == advancing) advancing = nullptr;
    // What its callbacks hold is released only once the list is in order again.
    const Ref<Action> stopped = *found;
    actions_.erase(found);
}

void Node::stopActionWithTag(int tag) {
    stopAction(actionWithTag(tag));
}

void Node::stopActions() {
    for (const Action* action : std::exchange(actions_, {}))
        if (action == advancing) advancing = nullptr;
}

Action* Node::actionWithTag(int tag) const {
    const auto found = std::ranges::find(actions_, tag, [](Action* action) { return action->tag(); });
    return found == actions_.end() ? nullptr : found->get();
}

void Node::advanceActions(float dt) {
    auto& nodes = actingNodes();
    for (std::size_t i = 0, listed = nodes.size(); i < listed; ++i)
        if (const Ref<Node> node = nodes[i].get(); node && !node->paused_) node->advanceOwnActions(dt);

    std::erase_if(nodes, [](const Weak<Node>& node) {
        if (node && node->actions_.empty()) node->listedForActions_ = false;
        return !node || !node->listedForActions_;
    });
}

void Node::advanceOwnActions(float dt) {
    for (const Ref<Action>& action : std::vector(actions_)) {
        if (paused_) return;
        if (std::ranges::find(actions_, action.get(), &Ref<Action>::get) == actions_.end()) continue;

        advancing = action;
        insideAdvance = true;
        if (action->advance(*this, dt) && advancing) stopAction(action);
        insideAdvance = false;
        advancing = nullptr;
    }
}

void Node::startUpdates(int priority) {
    Scheduler::shared().everyFrame(
        this, updateKey, [this](float dt) { update(dt); }, priority);
    noteTimer();
}

void Node::stopUpdates() {
    cancelTimer(updateKey);
}

void Node::every(std::string_view key, float interval, Scheduler::Step step) {
    Scheduler::shared().every(this, key, interval, std::move(step));
    noteTimer();
}

void Node::after(std::string_view key, float delay, std::function<void()> call) {
    Scheduler::shared().after(this, key, delay, std::move(call));
    noteTimer();
}

void Node::noteTimer() {
    hasTimers_ = true;
    if (!paused_) return;
    // A constructor may start a timer before anything holds the node, and pausing drops the scheduler's hold.
    if (references() == 1) holdForFrame();
    Scheduler::shared().setPaused(this, true);
}

void Node::cancelTimer(std::string_view key) {
    Scheduler::shared().cancel(this, key);
}

void Node::cancelTimers() {
    if (std::exchange(hasTimers_, false)) Scheduler::shared().cancelAll(this);
}

void Node::setPaused(bool paused) {
    paused_ = paused;
    if (hasTimers_) Scheduler::shared().setPaused(this, paused);
}

void Node::dropActionsAndTimers() {
    stopActions();
    cancelTimers();
    for (const Ref<Node>& child : std::vector(children_)) child->dropActionsAndTimers();
}

} // namespace rt
