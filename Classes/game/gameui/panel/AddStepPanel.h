#pragma once

#include "game/components/panel/FramedPanels.h"

// TODO(unbuilt)
class AddStepPanel final : public SmallBrownActionPanel {
public:
 static AddStepPanel* create() { return nullptr; }
void setPrice(int) {}
void setMoves(int) {}
void setBuyCallback(std::function<void()>) {}
rt::Vec2 getPricePosition() const { return {}; }
void pause() {}
void resume() {}
};
