#pragma once

#include "runtime/scene/Node.h"

/// Turns the two needles of a star gauge whose stars stand at fixed angles.
class StarsBar final : public rt::Object {
public:
    static StarsBar* create() { return rt::make<StarsBar>(); }
    void init(rt::Node* first, rt::Node* second);

    /// Turns them by that share of the stage, from 1 to 3; other stages do nothing.
    void setPercent(int stage, int percent);

private:
    rt::Weak<rt::Node> needle1;
    rt::Weak<rt::Node> needle2;
};
