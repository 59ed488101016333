#pragma once

#include "runtime/scene/Layer.h"

/// Shows a ripple where the finger lifts, and takes the touch from nobody. It keeps quiet on the board, which
/// has feedback of its own.
class ResponseEffect final : public rt::Layer {
public:
    static ResponseEffect* create();

    bool onTouchBegan(const rt::Touch&) override { return true; }
    void onTouchEnded(const rt::Touch& touch) override;

private:
    void ParticleEffect(rt::Vec2 point);
};
