#pragma once

#include "engine/iap/IAP.h"
#include "engine/social/Partner.h"

namespace social {

/// The Tango provider. Java answers on any thread; the answers are queued there and read on the main thread,
/// which finishes one action a frame. Mail, and the storing of requests, is left to `SelfServer`.
class Tango final : public rt::Object, public Partner::Delegate, public IAP::Delegate {
public:
    static constexpr const char* BundleFieldAppId = "tango_sdk_app_id";
    static constexpr const char* BundleFieldScheme = "tango_sdk_scheme";

    static Tango* instance();
    bool init(const std::string& appId, const std::string& scheme);
    void destroy();

    bool hasSDKSupport() const;
    bool isAppInstalled() override;
    bool isLogined() const override;
    bool isSupported(Partner::Action::Type) const override { return true; }
    bool shouldShowCustomUIForAction(Partner::Action*) const override { return true; }
    bool shouldAppOpenURL(Partner::Action*) const { return true; }
    void invoke(Partner::Action* action) override;

    /// Safe from any thread.
    static void onSDKCallback(unsigned actionId, std::string json);

private:
    Tango() : Partner::Delegate("tango", "tg", true) {}

    void login(Partner::Action* action);
    void logout(Partner::Action* action);
    void share(Partner::Action* action);
    void sendRequest(Partner::Action* action);
    void keepUpdating();
    void update();
    void readAnswers();

    std::vector<unsigned> waiting;  ///< The actions that Java's answer finishes, oldest first.
    std::vector<unsigned> requests; ///< Those that Java answers but the mail server finishes.
    bool loggedOut = false;         ///< Java takes a while to log out; the game must not wait for it.
};

} // namespace social
