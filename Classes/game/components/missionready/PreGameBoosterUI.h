#pragma once

#include "engine/app/IUIEvent.h"
#include "game/components/panel/LayoutView.h"
#include "game/data/GridType.h"

struct GoodsInfo;

/// One booster slot of the mission-ready panel. A touch selects a booster that the player owns and buys one
/// that is lacking. The stock is spent later, by the mission.
class PreGameBoosterUI final : public rt::Object, public IUIEvent, private LayoutView {
public:
    static constexpr GridType emptySlot = 0;

    /// Null without its layout.
    static PreGameBoosterUI* create(GridType type) { return rt::create<PreGameBoosterUI>(type); }
    bool init(GridType booster);
    ~PreGameBoosterUI() override;

    rt::ui::Widget* getView() const { return view; }
    /// In the world.
    rt::Rect getRect() const;
    bool isSelected() const { return selected; }

    void setExistState(bool exists);
    void setLockState(bool isLocked);
    void setSelectedState(bool isSelected);

    void onTouchBooster();
    /// Hands the booster to the mission that is about to start.
    void comfirmUse();

    void onUserDataChange(UserDataType changed) override;

private:
    const GoodsInfo& goods() const;
    int owned() const;

    void showPrice();
    void showAmount();
    void showLockTip() const;
    void onBought();
    void track(bool usedAtOnce) const;

    GridType type = emptySlot;
    int missionId = 0;
    rt::Ref<rt::ui::Widget> view;
    bool selected = false;
    bool locked = false;
    bool boughtHere = false;
    bool paidWithCoins = false;
    bool paidWithCash = false;
    bool used = false;
};
