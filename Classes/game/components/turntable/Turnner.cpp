/*
 * Moves the wheel's angle in two phases. For three seconds it wraps within one turn, then it
 * counts up to a target two turns further on, so braking covers more than one turn and less than
 * three.
 */
#include "game/components/turntable/Turnner.h"

#include <algorithm>

namespace {

constexpr int fullTurn = 360;
constexpr int brakingTurns = 2;
constexpr float topSpeed = 1000; // Degrees a second.
constexpr float topSpeedAfter = 1;
constexpr float brakeAfter = 3;

} // namespace

void Turnner::start(int angle) {
    target = angle % fullTurn + brakingTurns * fullTurn;
    current %= fullTurn;
    elapsed = 0;
    spinning = true;
}

void Turnner::update(float dt) {
    if (!spinning) return;
    elapsed += dt;

    if (elapsed <= brakeAfter) {
        const float speed = std::min(elapsed / topSpeedAfter, 1.f) * topSpeed;
        return turnTo((current + static_cast<int>(dt * speed)) % fullTurn);
    }
    const float speed = std::min(static_cast<float>(target - current), topSpeed);
    // The speed equals the degrees left: with 60 left and a dt of 0.016 the step truncates to 0,
    // and the minimum of 1 still brings the wheel home.
    const int next = current + std::max(static_cast<int>(dt * speed), 1);
    if (next < target)
        turnTo(next);
    else
        finish();
}

void Turnner::onExit() {
    rt::Node::onExit();
    finish();
}

void Turnner::finish() {
    // The flag falls before the callback runs, so a finish reached again from inside it does
    // nothing.
    if (!std::exchange(spinning, false)) return;
    if (onComplete) onComplete();
    turnTo(target);
}

void Turnner::turnTo(int angle) {
    current = angle;
    listeners.perform([this](unsigned, const Listener& listener) { listener(current % fullTurn); });
}
