#pragma once

#include "engine/app/IUIEvent.h"
#include "game/components/missionUI/IBoosterUI.h"

class BoosterButton;

namespace rt::ui {
class Widget;
}

/// The buttons of the current mission's five boosters and of the permanent one. At most one is selected.
class BoosterBar final : public rt::Object, public IUIEvent {
public:
    /// Builds on that widget; without one the bar has no buttons.
    static BoosterBar* create(rt::ui::Widget* root) { return rt::make<BoosterBar>(root); }
    explicit BoosterBar(rt::ui::Widget* root);
    ~BoosterBar() override;

    void refresh();
    void onUserDataChange(UserDataType type) override;

    /// Whether the buttons take touches.
    void active();
    void forbid();
    /// The bar comes in with the display, and has no entrance of its own.
    void playEnterAction() {}

    void onSelectNewBooster(IBoosterUI* chosen);
    bool unSelectBooster(GridType booster);
    /// Both tell whether the bar has that booster.
    bool forbidPayItem(GridType booster);
    bool activePayItem(GridType booster);
    /// In the world; (0, 0) for a booster that the bar lacks.
    rt::Vec2 getBoosterPosition(GridType booster) const;

private:
    void add(BoosterButton* button);
    IBoosterUI* buttonFor(GridType booster) const;

    std::vector<rt::Ref<IBoosterUI>> buttons;
};
