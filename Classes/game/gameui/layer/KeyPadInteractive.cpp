#include "game/gameui/layer/KeyPadInteractive.h"

#include "game/main/FTUEManager.h"
#include "game/main/MainApplication.h"
#include "game/main/UIManager.h"

#include <algorithm>

KeyPadInteractive* KeyPadInteractive::create() {
    auto* keys = rt::make<KeyPadInteractive>();
    keys->setKeypadEnabled(true);
    return keys;
}

void KeyPadInteractive::removeBackHook(const void* owner) {
    removeOldest(backHooks, owner);
}

void KeyPadInteractive::removeMenuHook(const void* owner) {
    removeOldest(menuHooks, owner);
}

void KeyPadInteractive::clearHooks() {
    backHooks.clear();
    menuHooks.clear();
}

void KeyPadInteractive::onKey(rt::Key key) {
    if (key == rt::Key::Back) return onClickBack();
    // A step swallows the menu key as it does the back key: the gear's menu would end the step, and so start
    // the next one of its lesson, which may belong to a panel that never opens.
    if (FTUEManager::shared()->isShowing()) return;
    if (backHooks.empty() && !menuHooks.empty()) callNewest(menuHooks);
}

void KeyPadInteractive::onClickBack() {
    if (FTUEManager::shared()->isShowing()) return;
    if (!backHooks.empty()) return callNewest(backHooks);

    switch (UIManager::shared()->getState()) {
    case UIManager::State::Title:
    case UIManager::State::Map: MainApplication::sharedApp()->exitConfirm(); break;
    case UIManager::State::Mission: UIManager::shared()->showExitMission(); break;
    case UIManager::State::Transition: break;
    }
}

void KeyPadInteractive::removeOldest(std::vector<HookInfo>& hooks, const void* owner) {
    if (const auto found = std::ranges::find(hooks, owner, &HookInfo::id); found != hooks.end())
        hooks.erase(found);
}

void KeyPadInteractive::callNewest(const std::vector<HookInfo>& hooks) {
    // A copy, since a hook that closes its panel removes itself.
    const Hook hook = hooks.back().callback;
    if (hook) hook();
}
