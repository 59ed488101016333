#pragma once

#include "game/components/panel/FramedPanels.h"

// TODO(unbuilt)
class GoalPanel final : public PanelBase {
public:
 static GoalPanel* create() { return nullptr; }
};
