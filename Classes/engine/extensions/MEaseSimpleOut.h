#pragma once

#include "runtime/scene/Action.h"

/// Makes an action end slowly, along a parabola. The rate has no effect.
struct MEaseSimpleOut final {
    static rt::Action* create(rt::Action* action, float rate);
};
