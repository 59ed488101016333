#pragma once

#include "game/components/panel/PanelBase.h"
#include "game/data/GridType.h"

class WaterAnimation;

/// Presents a new booster above rising water, with a button to share the news.
class UnlockBooster final : public PanelBase {
public:
    static UnlockBooster* create() { return rt::create<UnlockBooster>(); }
    bool init();

    void setBoosterImg(rt::Node* picture);
    /// Shows how many the player is given; the permanent booster has no count.
    void setBoosterNum(GridType booster);
    void setBoosterDescription(const std::string& text);
    /// What the share button does.
    void setContinueCallback(std::function<void()> callback) { continueCallback = std::move(callback); }
    rt::Vec2 getShareBtnPosition() const;

    void startExit();
    bool isClosing() const override { return leaving || PanelBase::isClosing(); }
    void onEnter() override;

private:
    void setTextData();
    void doWinSizeLayout();

    rt::ui::Widget* layout = nullptr;
    rt::Armature* armature = nullptr;
    rt::Ref<WaterAnimation> water;
    std::function<void()> continueCallback;
    bool leaving = false;
};
