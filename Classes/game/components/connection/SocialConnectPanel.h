#pragma once

#include "game/components/panel/FramedPanels.h"

/// Invites the player to log in to one of the social networks, or offers to log out of the current one.
class SocialConnectPanel final : public BigBrownActionPanel {
public:
    /// `onConnect` is called when the player picks a network, before the login.
    static SocialConnectPanel* create(const char* infoKey, std::function<void()> onConnect) {
        return rt::create<SocialConnectPanel>(infoKey, std::move(onConnect));
    }

    bool init(const char* infoKey, std::function<void()> onConnect);

    /// Makes room in a button for an icon on the left of its text.
    static void autoFitButton(rt::ui::Widget* button, rt::ui::Widget* icon, const Font* font);

    void onEnterBegin() override;

private:
    void initButtonState();
    void markLastLogin();
    /// Advertises the reward for the first login while it is still to be had.
    void isFirstLoginFB();
    void removeFirstLoginArmature();

    void onTouchConnect(const std::string& provider);
    void onTouchLogout();
    void onTouchCancel() { onExitBegin(); }

    std::function<void()> connectCallback;
    rt::Armature* firstLoginArmature = nullptr;
};
