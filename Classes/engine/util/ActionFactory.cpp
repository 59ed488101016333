/*
 * Builds squash and stretch actions, either from plain scale steps or from tables of poses.
 * through() turns a table into a sequence by way of getEaseMoveScale(), which eases each pose on
 * its own. Both tables close with lift 0 and stretch 1, which brings the node back to rest.
 */
#include "engine/util/ActionFactory.h"

#include "engine/extensions/MEaseSimpleIn.h"
#include "engine/extensions/MEaseSimpleOut.h"
#include "runtime/actions/Actions.h"
#include "runtime/scene/Node.h"

#include <span>

namespace act = rt::act;
using ActionCreator::EaseType;

namespace {

/// A pose relative to the node's rest, and the seconds that it takes to get there.
struct Pose {
    float duration;
    float lift;
    rt::Vec2 stretch;
};

constexpr Pose landing[] = {
    {0.13333f, -4, {1.08f, 0.94f}},
    {0.13333f, 1, {0.95f, 1.03f}},
    {0.13333f, 0, {1, 1}},
};

constexpr Pose twoHops[] = {
    {0.16f, -4, {1.05f, 0.95f}},       {0.19999999f, 14, {0.97f, 1.01f}},
    {0.16f, 2, {0.97f, 1.01f}},        {0.08f, -4, {1.06f, 0.95f}},
    {0.19999999f, 14, {0.97f, 1.01f}}, {0.16f, 2, {0.97f, 1.01f}},
    {0.08f, -4, {1.05f, 0.95f}},       {0.08f, 0, {1, 1}},
};

rt::Action* through(std::span<const Pose> poses, EaseType ease, const rt::Node& node, rt::Vec2 restScale) {
    std::vector<rt::Action*> steps;
    for (const Pose& pose : poses) {
        // Fixed when the action is built, not when it runs. Build it while the node is at rest:
        // during a hop the raised spot would be taken for the rest, and the node would end there.
        const rt::Vec2 position = node.position() + rt::Vec2{0, pose.lift};
        // With a rest scale of 0.5 the first landing pose scales to {0.54, 0.47}.
        steps.push_back(
            ActionCreator::getEaseMoveScale(pose.duration, ease, position, restScale * pose.stretch));
    }
    return act::sequence(steps);
}

} // namespace

rt::Action* ActionFactory::getFullDropBeginAction(rt::Node*, float sx, float sy) {
    // Leaves the node stretched; getFullDropEndAction() brings it back to {sx, sy}.
    return act::scaleTo(0.3f, rt::Vec2{0.9f * sx, 1.1f * sy});
}

rt::Action* ActionFactory::getFullDropEndAction(rt::Node* node, float sx, float sy) {
    return through(landing, EaseType::Out, *node, {sx, sy});
}

rt::Action* ActionFactory::getPromptScaleAction(rt::Node*, float sx, float sy) {
    constexpr float halfPulse = 0.39999998f;
    const rt::Vec2 rest{sx, sy};
    // A pulse takes 0.4 s up and 0.4 s down, so three last 2.4 s and end at the rest scale.
    return act::repeat(act::sequence({act::scaleTo(halfPulse, rest * 1.16f), act::scaleTo(halfPulse, rest)}),
                       3);
}

rt::Action* ActionFactory::getPromptJumpAction(rt::Node* node, float sx, float sy) {
    return through(twoHops, EaseType::None, *node, {sx, sy});
}

rt::Action* ActionCreator::getEaseMoveScale(float duration, EaseType easeType, rt::Vec2 position,
                                            rt::Vec2 scale) {
    rt::Action* both = act::together({act::scaleTo(duration, scale), act::moveTo(duration, position)});
    if (easeType == EaseType::In) return MEaseSimpleIn::create(both, 1);
    if (easeType == EaseType::Out) return MEaseSimpleOut::create(both, 1);
    return both;
}
