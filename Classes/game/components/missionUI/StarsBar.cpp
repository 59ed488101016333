/*
 * Turns two needles by equal and opposite whole degrees, taken from the gap between neighbouring
 * stop angles.
 */
#include "game/components/missionUI/StarsBar.h"

namespace {

constexpr int stopAngles[] = {202, 190, 174, 159};

} // namespace

void StarsBar::init(rt::Node* first, rt::Node* second) {
    needle1 = first;
    needle2 = second;
}

// Stage 1 at 50 percent gives (190 - 202) * 50 / 100 = -6 degrees.
void StarsBar::setPercent(int stage, int percent) {
    if (stage < 1 || stage >= std::ssize(stopAngles)) return;
    const int degrees = (stopAngles[stage] - stopAngles[stage - 1]) * percent / 100;
    if (needle1) needle1->setRotation(static_cast<float>(degrees));
    if (needle2) needle2->setRotation(static_cast<float>(-degrees));
}
