#pragma once

#include "engine/app/RootLayer.h"

/// The topmost layer, kept free for what must be seen above everything else.
class AlertManager final : public RootLayer {
public:
    static AlertManager* shared() {
        static auto* instance = new AlertManager;
        return instance;
    }

private:
    AlertManager() = default;
};
