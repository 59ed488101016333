/*
 * Computes easing curves from a few ease-in formulas; the ease-out and two-sided forms are derived
 * by mirroring and joining them.
 */
#include "runtime/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace rt::ease {
namespace {

constexpr float quarterTurn = std::numbers::pi_v<float> / 2;

/// The curve run backwards and upside down, which turns an ease-in into its ease-out.
float mirrored(const Curve& curve, float t) {
    return 1 - curve(1 - t);
}

float bothEnds(const Curve& curve, float t) {
    // Each half runs at double speed and half height, and they meet at 0.5 when the curve ends at
    // 1.
    return t < 0.5f ? curve(2 * t) / 2 : (1 + mirrored(curve, 2 * t - 1)) / 2;
}

} // namespace

float sineIn(float t) {
    return 1 - std::cos(t * quarterTurn);
}

float sineOut(float t) {
    return std::sin(t * quarterTurn);
}

float sineInOut(float t) {
    return bothEnds(sineIn, t);
}

float backIn(float t) {
    constexpr float pullForATenth = 1.70158f;
    // Dips below 0 before rising: at 0.5 it is about -0.09.
    return t * t * (t + pullForATenth * (t - 1));
}

float backOut(float t) {
    return mirrored(backIn, t);
}

float backInOut(float t) {
    return bothEnds(backIn, t);
}

float exponentialIn(float t) {
    // The formula alone would start at about 0.001 instead of 0.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float exponentialOut(float t) {
    return mirrored(exponentialIn, t);
}

Curve in(float rate) {
    return [rate](float t) { return t <= 0 ? 0 : std::pow(t, rate); };
}

Curve out(float rate) {
    return in(1 / rate);
}

} // namespace rt::ease
