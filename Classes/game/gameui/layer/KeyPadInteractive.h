#pragma once

#include "runtime/scene/Layer.h"

#include <functional>
#include <vector>

/// Receives the back and menu keys for the whole game. The newest hook wins; without one, the back key asks
/// to leave the game or the mission.
class KeyPadInteractive final : public rt::Layer {
public:
    using Hook = std::function<void()>;

    static KeyPadInteractive* create();

    void setKeypadEnabled(bool enabled) { setKeysEnabled(enabled); }

    /// The owner only names the hook, and removes it before it dies.
    void addBackHook(const void* owner, Hook hook) { backHooks.push_back({owner, std::move(hook)}); }
    void addMenuHook(const void* owner, Hook hook) { menuHooks.push_back({owner, std::move(hook)}); }
    /// Removes the owner's oldest hook.
    void removeBackHook(const void* owner);
    void removeMenuHook(const void* owner);
    void clearHooks();

    /// For a back button on the screen.
    void onClickBack();
    void onKey(rt::Key key) override;

private:
    struct HookInfo {
        const void* id;
        Hook callback;
    };

    static void removeOldest(std::vector<HookInfo>& hooks, const void* owner);
    static void callNewest(const std::vector<HookInfo>& hooks);

    std::vector<HookInfo> backHooks;
    std::vector<HookInfo> menuHooks;
};
