#pragma once

#include "runtime/scene/Action.h"

/// Makes an action start slowly: at progress t it is shown at t to the power (rate + 1).
struct MEaseSimpleIn final {
    static rt::Action* create(rt::Action* action, float rate);
};
