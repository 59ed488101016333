#pragma once

#include "runtime/scene/Layer.h"

/// Keeps every new touch from the handlers of a later priority.
class SwallowLayer final : public rt::Layer {
public:
    static SwallowLayer* create(int touchPriority) {
        auto* layer = rt::make<SwallowLayer>();
        layer->listenForTouch(touchPriority);
        return layer;
    }

    bool onTouchBegan(const rt::Touch&) override { return true; }
};
