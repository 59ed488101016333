#pragma once

#include "runtime/core/Geometry.h"

namespace rt {
class Action;
}

/// How a frame drops to its resting place and flies off again. Times are in seconds.
class ActionHelper final {
public:
    struct Drop {
        float fallTime;
        float fallHeight;
        rt::Vec2 landingScale;
        float settleTime;
        float overshoot;
    };

    struct FlyOut {
        float riseTime;
        float riseHeight;
        float dipTime;
        float dipDepth;
    };

    static rt::Action* getEnterAction(rt::Vec2 rest, const Drop& drop);
    static rt::Action* getExitAction(rt::Vec2 rest, const FlyOut& flight);
};
