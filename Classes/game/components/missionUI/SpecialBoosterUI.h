#pragma once

#include "game/components/missionUI/BoosterButton.h"

/// The button of the permanent booster, which is bought once and may then be used once in every mission.
class SpecialBoosterUI final : public BoosterButton {
public:
    enum class State { Locked = 0, NotBought = 1, Forbidden = 2, Ready = 3 };

    /// Null without a widget.
    static SpecialBoosterUI* create(GridType booster, rt::ui::Widget* root) {
        return rt::create<SpecialBoosterUI>(booster, root);
    }
    bool init(GridType booster, rt::ui::Widget* place);

    void setState(State newState);
    void setBoosterGray(bool gray);

    void forbid() override;
    void active() override;
    void forbidAndGray() override;
    void activeAndResumeGray() override { setState(State::Ready); }
    void onDataChange() override;
    rt::Vec2 getBoosterPosition() const override {
        return worldPositionOf(isOwned() ? "booster1_img" : "booster_img");
    }

private:
    bool isOwned() const { return state >= State::Forbidden; }
    void onTouchBooster() override;
    void onBought();
    void toggle();

    State state = State::Locked;
};
