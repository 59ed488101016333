/*
 * Eases an action by a power curve: with a rate of 1, half the time shows a quarter of it.
 */
#include "engine/extensions/MEaseSimpleIn.h"

#include "runtime/actions/Actions.h"

#include <cmath>

rt::Action* MEaseSimpleIn::create(rt::Action* action, float rate) {
    return rt::act::ease([rate](float t) { return static_cast<float>(std::pow(double{t}, rate + 1.0)); },
                         action);
}
