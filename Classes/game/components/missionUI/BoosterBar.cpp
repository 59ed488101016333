/*
 * Builds the booster buttons of a mission and passes the game's calls on to them by booster type.
 * A button that has been armed reports through its listener to `onSelectNewBooster`, which clears
 * the other selections before it selects the new one. Changes to the player's boosters and login
 * events both end in `refresh`.
 */
#include "game/components/missionUI/BoosterBar.h"

#include "Config.h"
#include "engine/app/AppEvent.h"
#include "game/components/missionUI/GameBoosterUI.h"
#include "game/components/missionUI/SpecialBoosterUI.h"
#include "game/data/Mission.h"
#include "game/main/GameManager.h"
#include "game/main/MissionManager.h"
#include "game/main/UIManager.h"
#include "runtime/core/Log.h"

#include <ranges>

namespace {

constexpr int slotCount = 5;

/// Each bar its own, so that one leaving takes none of another's news.
std::string listenerName(const BoosterBar* bar) {
    return rt::format("BoosterBar%p", static_cast<const void*>(bar));
}

} // namespace

BoosterBar::BoosterBar(rt::ui::Widget* root) {
    // Comes before the early return, since the destructor removes the listener even from a bar
    // without buttons.
    UIManager::shared()->addListener(this);
    // A login may load, mid-mission, another player's save, whose boosters nobody reports.
    AppEvent::add(AppEvent::SocialLoginState, listenerName(this),
                  rt::whileAlive(this, [this](const AppEvent*) { refresh(); }));
    if (!root) return;

    const auto slot = [root](int number) {
        return root->find<rt::ui::Widget>(rt::format("booster%d_panel", number));
    };
    // With a widget given, a mission must already be current, because its list decides what the
    // slots hold.
    const std::vector<GridType>& boosters = MissionManager::sharedManager()->getMission()->getBoosterList();
    // The layout numbers these slots from 1 and keeps 0 for the permanent booster. For a mission
    // with three boosters, slots 4 and 5 are created with `GridCode::empty`.
    for (int i = 0; i < slotCount; ++i)
        add(GameBoosterUI::create(i < std::ssize(boosters) ? boosters[i] : GridCode::empty, slot(i + 1)));
    add(SpecialBoosterUI::create(Config::at("permanentBooster").getInt(0), slot(0)));
}

BoosterBar::~BoosterBar() {
    UIManager::shared()->removeListener(this);
    AppEvent::remove(AppEvent::SocialLoginState, listenerName(this));
}

void BoosterBar::add(BoosterButton* button) {
    // Keeps null out of `buttons`, so the loops below need no check.
    if (!button) return;
    // The weak reference makes the listener do nothing once the bar is gone.
    button->setSelectNewBoosterListener([bar = rt::Weak(this)](IBoosterUI* chosen) {
        if (bar) bar->onSelectNewBooster(chosen);
    });
    buttons.emplace_back(button);
}

IBoosterUI* BoosterBar::buttonFor(GridType booster) const {
    // Searches from the back, so the permanent booster, added last, is found first if the mission
    // lists the same type.
    for (IBoosterUI* button : std::views::reverse(buttons))
        if (button->equal(booster)) return button;
    return nullptr;
}

void BoosterBar::refresh() {
    for (IBoosterUI* button : std::views::reverse(buttons)) button->onDataChange();
}

void BoosterBar::onUserDataChange(UserDataType type) {
    if (type == UserDataType::Boosters) refresh();
}

void BoosterBar::active() {
    for (IBoosterUI* button : std::views::reverse(buttons)) button->active();
}

void BoosterBar::forbid() {
    for (IBoosterUI* button : std::views::reverse(buttons)) button->forbid();
}

void BoosterBar::onSelectNewBooster(IBoosterUI* chosen) {
    for (IBoosterUI* button : std::views::reverse(buttons))
        if (button->getIsSelected() && !button->equal(chosen->getType())) button->unselect();
    chosen->select();
}

bool BoosterBar::unSelectBooster(GridType booster) {
    // Goes through all the buttons of this type, where `buttonFor` would stop at the first.
    for (IBoosterUI* button : std::views::reverse(buttons)) {
        if (!button->equal(booster)) continue;
        GameManager::shared()->removeSelectBoosterAction();
        button->unselect();
        button->playSelectAction(false);
    }
    // True even when no button matched, so unlike the two methods below it does not tell whether
    // the bar has the booster.
    return true;
}

bool BoosterBar::forbidPayItem(GridType booster) {
    IBoosterUI* button = buttonFor(booster);
    if (button) button->forbidAndGray();
    return button != nullptr;
}

bool BoosterBar::activePayItem(GridType booster) {
    IBoosterUI* button = buttonFor(booster);
    if (button) button->activeAndResumeGray();
    return button != nullptr;
}

rt::Vec2 BoosterBar::getBoosterPosition(GridType booster) const {
    const IBoosterUI* button = buttonFor(booster);
    return button ? button->getBoosterPosition() : rt::Vec2(0, 0);
}
