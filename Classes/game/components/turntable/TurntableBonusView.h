#pragma once

#include "game/components/panel/PanelBase.h"

/// Shows what the wheel has brought, and offers to share it. The back key does not close it.
class TurntableBonusView final : public PanelBase {
public:
    static TurntableBonusView* create() { return rt::create<TurntableBonusView>(); }
    bool init();

    /// The content may be empty.
    void setBonusWord(const std::string& titleKey, const std::string& contentKey, int amount);
    void setShareCallback(Handler onShare) { bindButton("share_btn", clickSound, std::move(onShare)); }
    rt::Vec2 getShareBtnPosition() const { return worldPositionOf("share_btn"); }

    void close() override;
    bool isClosing() const override { return leaving || PanelBase::isClosing(); }
    void onEnter() override;

private:
    bool leaving = false;
};
