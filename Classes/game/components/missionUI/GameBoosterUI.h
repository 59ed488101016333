#pragma once

#include "game/components/missionUI/BoosterButton.h"

/// The button of one of a mission's boosters. A touch buys one when the player has none, and arms it; a
/// second touch disarms it. It starts forbidden.
class GameBoosterUI final : public BoosterButton {
public:
    enum class State { Normal = 0, Locked = 1, Empty = 2 };

    /// Booster 0 makes an empty, hidden slot. Null without a widget.
    static GameBoosterUI* create(GridType booster, rt::ui::Widget* root) {
        return rt::create<GameBoosterUI>(booster, root);
    }
    bool init(GridType booster, rt::ui::Widget* place);

    void setState(State newState);
    void setBoosterGray(bool gray) { setPictureGray("booster_img", gray); }

    void forbid() override;
    void active() override;
    void forbidAndGray() override;
    void activeAndResumeGray() override;
    void playSelectAction(bool isSelected) override;
    void onDataChange() override;
    rt::Vec2 getBoosterPosition() const override { return worldPositionOf("booster_img"); }

private:
    void addLock();
    void onTouchBooster() override;
    void onTouchCancelled();
    void buyPack();

    State state = State::Empty;
    rt::Armature* lock = nullptr;
};
