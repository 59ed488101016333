#pragma once

#include "game/components/panel/FramedPanels.h"

// TODO(unbuilt)
class SupportPanel final : public BigBrownActionPanel {
public:
 static SupportPanel* create(std::function<void()> = {}) { return nullptr; }
};
