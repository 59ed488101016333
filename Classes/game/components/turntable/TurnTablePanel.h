#pragma once

#include "game/components/panel/PanelBase.h"
#include "game/components/turntable/TurnnerBonusData.h"

/// The prize wheel with its roll button and the three packs of chips. `TurnTableHelper` has the rules.
///
/// It does not close while its buttons are off or chips are flying.
class TurnTablePanel final : public PanelBase {
public:
    /// They count from 1.
    static constexpr int Packs = 3;

    static TurnTablePanel* create() { return rt::create<TurnTablePanel>(); }
    bool init();

    void setBonusData(std::vector<TurnnerBonusData> list);
    void setRollCallback(Handler onRoll) { bindButton("center_btn", clickSound, std::move(onRoll)); }
    void setPack(int pack, int count, int price, Handler onBuy);
    rt::Vec2 getPricePosition(int pack) const { return packView(pack).worldPositionOf("price_lbf"); }
    /// The close, roll and pack buttons together.
    void setButtonsEnabled(bool enabled);

    /// What the player owns. The counter leaves out those that are still flying to it.
    void setChipNum(int count);
    /// Flies one chip from a pack to the counter.
    void playChipsAnimation(float delay, int pack);
    void showNotEnough();

    void turnUpdate(int angle);
    void turnComplete(int id);

    void close() override;
    void onEnter() override;
    void onExit() override;

private:
    LayoutView packView(int pack) const;
    rt::Vec2 getBuyChipPosition(int pack) const { return packView(pack).worldPositionOf("icon_img"); }
    rt::Vec2 getChipsNumPosition() const;
    void onTouchNotEnough();
    void playAction(std::string_view name, std::function<void()> done = {});

    std::vector<TurnnerBonusData> sectors;
    int chips = 0;
    int chipsInFlight = 0;
    bool buttonsEnabled = true;
    bool showsNotEnough = false;

    rt::ui::Widget* layout = nullptr;
    rt::Node* chipLayer = nullptr;
    rt::Ref<rt::Armature> completeAnimation;
};
