/*
 * Takes the price that init() reads from the config and, once paid, raises the player's maximum
 * energy.
 */
#pragma once

#include "game/components/panel/FramedPanels.h"

/// Sells the sixth life.
class AddASlotPanel final : public BigBrownActionPanel {
public:
    static AddASlotPanel* create() { return rt::create<AddASlotPanel>(); }
    bool init();

private:
    void onTouchBuy();

    int price = 0;
};
