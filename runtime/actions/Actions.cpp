// The actions that change a node themselves. Those made of others are in Composites.cpp.

#include "runtime/actions/Actions.h"

#include "runtime/scene/Node.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace rt::act {
namespace {

using Change = std::function<void(Node&, float progress)>;

/// Looks at the node when a run begins, and gives the change that leads from there to the goal.
using Plan = std::function<Change(Node&)>;

// Calls the plan once in begin and keeps the change it returns until the next begin. apply needs a
// begin before it, since calling an empty std::function throws.
class Tween final : public Action {
public:
    Tween(float seconds, Plan plan) : Action(seconds), plan_(std::move(plan)) {}

    // Passes on the plan but not the current change, so a copy reads start values from its own
    // node when it begins.
    Action* clone() const override { return make<Tween>(duration(), plan_)->setTag(tag()); }
    void begin(Node& node) override { change_ = plan_(node); }
    void apply(Node& node, float progress) override { change_(node, progress); }

private:
    Plan plan_;
    Change change_;
};

// Runs a callback as an action of zero length. It needs nothing from begin, as it records nothing
// about the node.
class Call final : public Action {
public:
    explicit Call(std::function<void(Node&)> callback) : Action(0), callback_(std::move(callback)) {}

    Action* clone() const override { return make<Call>(*this); }
    void apply(Node& node, float) override {
        if (callback_) callback_(node);
    }

private:
    std::function<void(Node&)> callback_;
};

/// Moves along a path that may depend on where the node starts. Whatever else moves the node meanwhile
/// shifts the rest of the path with it.
Action* follow(float seconds, std::function<Vec2(Vec2 start, float progress)> path) {
    // The outer lambda runs at begin and fixes the start. The inner one is mutable because last
    // and drift must survive from one step to the next.
    return make<Tween>(seconds, [path = std::move(path)](Node& node) -> Change {
        const Vec2 start = node.position();
        return [path, start, last = start, drift = Vec2(0, 0)](Node& moved, float progress) mutable {
            // Whatever moved the node since the last step is added to drift. On the way from 0 to
            // 100, a node left at 50 and found at 60 has a drift of 10 and ends at 110. This is
            // how two moves at once add up instead of overwriting each other.
            drift += moved.position() - last;
            last = path(start, progress) + drift;
            moved.setPosition(last);
        };
    });
}

// The goal is worked out once, from the scale at begin. Each step sets an absolute scale, so
// unlike follow it overwrites what others do to the scale meanwhile.
Action* scaleFromCurrent(float seconds, std::function<Vec2(Vec2)> goal) {
    return make<Tween>(seconds, [goal = std::move(goal)](Node& node) -> Change {
        return [from = node.scale(), to = goal(node.scale())](Node& scaled, float progress) {
            scaled.setScale(glm::mix(from, to, progress));
        };
    });
}

// Takes the amount to turn, not the final angle, so the caller chooses the direction and may ask
// for more than a full turn.
Change turn(float from, float degrees) {
    return [=](Node& node, float progress) { node.setRotation(from + degrees * progress); };
}

std::uint8_t mixByte(int from, int to, float progress) {
    // Eased progress can leave 0 to 1. Going from 0 to 255 at progress 1.2 gives 306, which is cut
    // to 255; the bare cast would wrap it to 50.
    return static_cast<std::uint8_t>(std::clamp(std::lround(from + (to - from) * progress), 0L, 255L));
}

Change fade(int from, int to) {
    return [=](Node& node, float progress) { node.setOpacity(mixByte(from, to, progress)); };
}

// Needs at least one point. Indices beyond either end are clamped to the end point, which stands
// in for the missing neighbour in the tangents there.
Vec2 cardinalSpline(const std::vector<Vec2>& points, float tension, float progress) {
    const int last = static_cast<int>(points.size()) - 1;
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
    const auto tangent = [&](int index) {
        return (point(index + 1) - point(index - 1)) * (1 - tension) / 2.f;
    };

    // With 4 points, last is 3, so progress 0.5 becomes 1.5: segment 1, half way along. Progress 1
    // gives segment 3 with t at 0, which is exactly the last point.
    const int segment = std::clamp(static_cast<int>(progress * last), 0, last);
    const float t = progress * last - segment;
    const float u = 1 - t;
    // Cubic Hermite form: a smooth step between the two points plus the pull of their tangents. At
    // tension 1 the tangents vanish and the path runs straight from point to point.
    return glm::mix(point(segment), point(segment + 1), t * t * (3 - 2 * t)) +
           tangent(segment) * (t * u * u) - tangent(segment + 1) * (t * t * u);
}

} // namespace

Action* call(std::function<void()> callback) {
    // The wrapping lambda is itself not empty, so the test in Call can't notice an empty callback
    // and it has to be tested here too.
    return callWithNode([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action* callWithNode(std::function<void(Node&)> callback) {
    return make<Call>(std::move(callback));
}

Action* show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action* place(Vec2 position) {
    return callWithNode([position](Node& node) { node.setPosition(position); });
}

Action* removeSelf() {
    return callWithNode(&Node::remove);
}

// Each begin hands out a fresh copy of the function, so state inside a mutable one starts anew
// with every run.
Action* tween(float seconds, Change apply) {
    return make<Tween>(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

// The change does nothing; only the duration counts, for instance to push back the next step of a
// sequence.
Action* delay(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

Action* moveTo(float seconds, Vec2 position) {
    return follow(seconds, [position](Vec2 start, float t) { return glm::mix(start, position, t); });
}

Action* moveBy(float seconds, Vec2 offset) {
    // The start is read again at each begin, so repeating an offset of 10 three times moves the
    // node by 30.
    return follow(seconds, [offset](Vec2 start, float t) { return start + offset * t; });
}

Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return follow(seconds, [=](Vec2 start, float t) {
        const float u = 1 - t;
        return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
               end * (t * t * t);
    });
}

Action* splineThrough(float seconds, std::vector<Vec2> points, float tension) {
    // The spline would index into an empty vector. A delay keeps the duration, so the steps after
    // it in a sequence still start on time.
    if (points.empty()) return delay(seconds);
    // The node's own position is ignored, so the first step puts it at the first point, wherever
    // it was.
    return follow(seconds, [points = std::move(points), tension](Vec2, float t) {
        return cardinalSpline(points, tension, t);
    });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, Vec2(scale, scale));
}

Action* scaleTo(float seconds, Vec2 scale) {
    return scaleFromCurrent(seconds, [scale](Vec2) { return scale; });
}

Action* scaleBy(float seconds, float factor) {
    // Relative to the scale at begin: repeating a factor of 2 twice gives four times the scale.
    return scaleFromCurrent(seconds, [factor](Vec2 current) { return current * factor; });
}

Action* rotateTo(float seconds, float degrees) {
    return make<Tween>(seconds, [degrees](Node& node) {
        // std::remainder gives a turn between -180 and 180. From 350 to 10 the difference of -340
        // becomes 20, so the node ends at 370, the same direction but not the same number.
        return turn(node.rotation(), std::remainder(degrees - node.rotation(), 360.f));
    });
}

Action* rotateBy(float seconds, float degrees) {
    return make<Tween>(seconds, [degrees](Node& node) { return turn(node.rotation(), degrees); });
}

Action* fadeTo(float seconds, int opacity) {
    return make<Tween>(seconds, [opacity](Node& node) { return fade(node.opacity(), opacity); });
}

Action* fadeIn(float seconds) {
    // Both ends are fixed, so no plan has to read the node. A node at another opacity jumps to the
    // first value.
    return tween(seconds, fade(0, 255));
}

Action* fadeOut(float seconds) {
    return tween(seconds, fade(255, 0));
}

Action* tintTo(float seconds, Color to) {
    return make<Tween>(seconds, [to](Node& node) -> Change {
        return [from = node.color(), to](Node& tinted, float t) {
            tinted.setColor({mixByte(from.r, to.r, t), mixByte(from.g, to.g, t), mixByte(from.b, to.b, t)});
        };
    });
}

} // namespace rt::act
