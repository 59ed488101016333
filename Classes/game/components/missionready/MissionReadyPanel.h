#pragma once

#include "game/components/panel/PanelBase.h"

// TODO(unbuilt)
/// Offers a mission and its boosters.
class MissionReadyPanel final : public PanelBase {
public:
    static void show(int /*mission*/) {}
};
