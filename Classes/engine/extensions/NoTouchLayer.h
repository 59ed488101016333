#pragma once

#include "runtime/scene/Layer.h"

#include <climits>

/// Takes every touch before anything else can, for as long as it is in the scene.
class NoTouchLayer final : public rt::Layer {
public:
    NoTouchLayer() { listenForTouch(INT_MIN); }

    bool onTouchBegan(const rt::Touch&) override { return true; }
};
