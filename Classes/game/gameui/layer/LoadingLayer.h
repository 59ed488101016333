#pragma once

#include "game/components/panel/PanelBase.h"

/// Dims the window and keeps the player waiting between two screens. The back key does not close it.
class LoadingLayer final : public PanelBase {
public:
    static LoadingLayer* create() { return rt::create<LoadingLayer>(); }

    bool init();
};
