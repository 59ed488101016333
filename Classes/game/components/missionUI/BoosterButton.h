#pragma once

#include "game/components/missionUI/IBoosterUI.h"
#include "game/components/missionUI/MissionController.h"
#include "game/components/panel/LayoutView.h"

struct GoodsInfo;
class UserData;

/// What the two kinds of booster button share: the widget, the price, the tips and the selection.
class BoosterButton : public IBoosterUI, protected LayoutView {
public:
    using SelectListener = std::function<void(IBoosterUI*)>;

    bool equal(GridType booster) const final { return booster == type; }
    bool equal(const IBoosterUI* other) const { return other && equal(other->getType()); }
    GridType getType() const final { return type; }

    void select() final;
    void unselect() final { selected = false; }
    bool getIsSelected() const final { return selected; }

    /// Hears that the board has armed this booster, and is expected to `select` the button.
    const SelectListener& getSelectNewBoosterListener() const { return selectListener; }
    void setSelectNewBoosterListener(SelectListener listener) { selectListener = std::move(listener); }

protected:
    /// False without a widget.
    bool attach(GridType booster, rt::ui::Widget* place);
    /// A release on the named widget calls `onTouchBooster`, and the whole button squashes.
    void bindTouchArea(std::string_view name);
    virtual void onTouchBooster() = 0;

    static UserData& player();
    static int missionId();
    const GoodsInfo& goods() const;
    bool isLocked() const;

    void showPrice(FontType font);
    void setPictureGray(std::string_view picture, bool gray);
    void showLockedTip() const;
    void showRefusalTip() const;

    /// Whether the board has taken the booster and waits.
    bool arm();
    void disarm();
    void track(MissionController::BoosterTrackType kind, int coins = 0, int cash = 0) const;

    GridType type = GridCode::empty;
    rt::Ref<rt::ui::Widget> root;
    bool enabled = true; ///< False while the board has nothing for it to do.

private:
    void showTip(const std::string& text) const;

    bool selected = false;
    SelectListener selectListener;
};
