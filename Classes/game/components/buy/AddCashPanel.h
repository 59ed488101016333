#pragma once

#include "game/components/buy/AddCoinPanel.h"

/// The cash shop. Until the player has bought something, its last cell offers a video instead.
class AddCashPanel final : public AddCoinPanel {
public:
    static AddCashPanel* create() { return rt::create<AddCashPanel>(); }

private:
    void initText() override;
    const LuaVal& getPack(int key, bool isLast) const override;
};
