/*
 * Fills one panel that serves for both logging in and logging out, according to whether the player
 * is logged in when it is built. The provider names tie the parts together: each one forms a
 * button's name, selects the partner delegate and is compared with the partner of the last login.
 * Picking a provider installs its delegate and starts the login, whose outcome decides whether the
 * panel closes; logging out clears the delegate again.
 */
#include "game/components/connection/SocialConnectPanel.h"

#include "engine/app/Application.h"
#include "engine/app/DataManagerBase.h"
#include "engine/fontfactory/Font.h"
#include "engine/social/Social.h"
#include "game/sdk/SDK.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Log.h"

namespace {

// A name added here needs a widget called "btn" plus that name in the layout, as "btntango" for
// "tango".
constexpr const char* providers[] = {"tango", "facebook"};
constexpr float iconGap = 20;

std::string buttonOf(const std::string& provider) {
    return "btn" + provider;
}

// Without a delegate for it, the app counts as not installed.
bool isTangoInstalled() {
    Partner::Delegate* tango = Partner::instance()->getDelegate("tango");
    return tango && tango->isAppInstalled();
}

} // namespace

bool SocialConnectPanel::init(const char* infoKey, std::function<void()> onConnect) {
    if (!RT_ASSERT(initWithLayout("tangoConnect.ExportJson", "action_panel"),
                   "socialConnectPanel loading failure!"))
        return false;
    // Stored before the buttons are bound, since `onTouchConnect` runs it.
    connectCallback = std::move(onConnect);
    bindButton("closeBg_btn", closeSound, [this] { onTouchCancel(); });
    for (const char* provider : providers)
        bindButton(buttonOf(provider), clickSound, [this, provider] { onTouchConnect(provider); });
    bindButton("cancel_btn", noSound, [this] { onTouchLogout(); });

    setKey("tangoConnect_lbf", FontType::FONT_BUTTON, "TGConnectButton_text");
    setKey("facebookConnect_lbf", FontType::FONT_BUTTON, "FBConnectButton_text");
    setKey("close_lbf", FontType::FONT_BUTTON, "TGclose_button");
    setKey("info_lbf", FontType::FONT_BLUE, infoKey);
    setText("LastLogin_lbf", FontType::FONT_BLUE, "Last");
    isFirstLoginFB();
    initButtonState();
    return true;
}

// The two sets of buttons exclude each other: logged in, only the logout button is enabled; logged
// out, only the provider buttons are.
void SocialConnectPanel::initButtonState() {
    const bool logined = Social::shared()->isLogined(true);
    for (const char* provider : providers) setEnabled(buttonOf(provider), !logined);
    setEnabled("cancel_btn", logined);
    setKey("title_lbf", FontType::FONT_WHITE,
           logined ? "SocialDisconnectTitle_text" : "SocialConnectTitle_text");
    if (logined)
        setShown("LastLogin_lbf", false);
    else
        markLastLogin();
}

// Puts the "Last" marker level with the button of the provider used last. With no earlier login it
// is hidden.
void SocialConnectPanel::markLastLogin() {
    rt::Node* marker = widget("LastLogin_lbf");
    if (!marker) return;

    const std::string last = Application::shared()->getDataManager()->loadLastId().partner;
    if (last.empty()) return marker->setVisible(false);
    if (const rt::Node* button = optionalWidget(buttonOf(last))) {
        // A last login through tango is marked only while its app is installed; the other provider
        // needs no such check.
        marker->setVisible(last != "tango" || isTangoInstalled());
        marker->setY(button->position().y);
    }
}

void SocialConnectPanel::onEnterBegin() {
    BigBrownActionPanel::onEnterBegin();
    isFirstLoginFB();
}

// Called from `init` and again on entering, so it has to bear repetition: a running animation is
// kept, and one that no longer applies after a login is removed.
void SocialConnectPanel::isFirstLoginFB() {
    if (Social::shared()->isLogined(true)) return removeFirstLoginArmature();
    if (firstLoginArmature || !Application::shared()->getUserData()->getIsFirstLoginFB()) return;

    firstLoginArmature =
        addArmature("Firstlogin_outer", "uianimation/Tangofirstlogin/firstlogin.ExportJson", "firstlogin");
    if (firstLoginArmature) firstLoginArmature->animation().play(0, {.loop = rt::Playback::looped});
}

void SocialConnectPanel::removeFirstLoginArmature() {
    // The pointer does not own the armature, so it is cleared as the armature leaves, and a second
    // call does nothing.
    if (firstLoginArmature) std::exchange(firstLoginArmature, nullptr)->remove();
}

void SocialConnectPanel::onTouchConnect(const std::string& provider) {
    if (connectCallback) connectCallback();
    // The delegate of the chosen provider has to be set before the login starts.
    SDK::setDelegate(Partner::instance()->getDelegate(provider));
    // The login may answer after the panel has gone, and `whileAlive` ties the answer to the
    // panel's life.
    Social::shared()->login(true, rt::whileAlive(this, [this](bool, const Partner::Action* login) {
                                // A missing action, a success and a cancellation close the panel.
                                // After another failure it stays open, so the player can try
                                // again.
                                if (!login || login->succeeded() ||
                                    login->result == Partner::Action::Result::Cancelled)
                                    close();
                            }));
}

void SocialConnectPanel::onTouchLogout() {
    Social::shared()->logout(true);
    // The delegate is dropped only after the logout has been asked for.
    SDK::setDelegate(nullptr);
    close();
}

void SocialConnectPanel::autoFitButton(rt::ui::Widget* button, rt::ui::Widget* icon, const Font* font) {
    if (!icon || !font) return;
    const float textWidth = font->getBoundingBox().width;
    const float width = textWidth + icon->size().width;
    // The icon's own width cancels out, leaving minus half the text width minus the gap: a text
    // 200 wide puts the icon at -120, whether the icon is 40 or 80 wide.
    icon->setX(width / 2 - textWidth - icon->size().width / 2 - iconGap);
    autoFitButtonSize(button, width, 0);
}
