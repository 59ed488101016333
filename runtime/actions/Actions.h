#pragma once

#include "runtime/actions/Easing.h"
#include "runtime/core/Geometry.h"
#include "runtime/scene/Action.h"

#include <functional>
#include <vector>

/// The usual actions. Times are in seconds; every result lives to the end of the frame unless it is run or
/// held.
///
///     node->run(act::sequence({act::ease(ease::backOut, act::scaleTo(0.3f, 1)), act::removeSelf()}));
namespace rt::act {

// Instant.

Action* call(std::function<void()> callback);
Action* callWithNode(std::function<void(Node&)> callback);
Action* show();
Action* hide();
Action* place(Vec2 position);
Action* removeSelf();

// Over time. Moves that run on one node at once add up.

Action* delay(float seconds);
Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
/// A cubic curve from the node's position; all three points are in the parent's space.
Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// A cardinal spline through the points, with equal time between neighbours. Tension 0 is the roundest.
Action* splineThrough(float seconds, std::vector<Vec2> points, float tension);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, Vec2 scale);
Action* scaleBy(float seconds, float factor);
/// Turns the short way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
Action* fadeTo(float seconds, int opacity);
/// From 0 to 255, and from 255 to 0, whatever the opacity was.
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color color);
/// Calls back with the progress from 0 to 1.
Action* tween(float seconds, std::function<void(Node&, float progress)> apply);

// Made of others. Null entries are left out.

Action* sequence(const std::vector<Action*>& steps);
/// Side by side, for as long as the longest.
Action* together(const std::vector<Action*>& actions);
Action* repeat(Action* action, int times);
/// Never ends, so it cannot be a step of another action: start it from a `call`.
Action* forever(Action* action);
Action* ease(ease::Curve curve, Action* action);
/// A delay followed by a call.
Action* callAfter(float seconds, std::function<void()> callback);

} // namespace rt::act
