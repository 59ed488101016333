#pragma once

#include "game/components/panel/PanelBase.h"

// TODO(unbuilt)
class GoldFinger final : public PanelBase {
public:
    static GoldFinger* create() { return nullptr; }
};
