#pragma once

#include "game/components/panel/FramedPanels.h"

/// Sums up what the daily bonus has brought, and offers to share it.
class BonusSettlementPanel final : public SmallBrownActionPanel {
public:
    static BonusSettlementPanel* create() { return rt::create<BonusSettlementPanel>(); }
    bool init();

    void setCoin(int amount) { setText("coinAmount_lbf", FontType::FONT_WHITE, std::to_string(amount)); }
    void setCash(int amount) { setText("cashAmount_lbf", FontType::FONT_WHITE, std::to_string(amount)); }

    void onEnterBegin() override;

private:
    void share();
    /// Of the share button.
    void setTouchEnable(bool enabled) { setTouchable("ok_btn", enabled); }
    rt::Vec2 getShareBtnPosition() const { return worldPositionOf("ok_btn"); }

    rt::Armature* glitter = nullptr;
};
