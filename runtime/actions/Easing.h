#pragma once

#include <functional>

/// Curves that bend a progress from 0 to 1.
namespace rt::ease {

using Curve = std::function<float(float)>;

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
/// The back curves overshoot their slow end by a tenth.
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);

/// t^rate.
Curve in(float rate);
/// t^(1/rate).
Curve out(float rate);

} // namespace rt::ease
