#pragma once

#include "engine/social/Partner.h"

namespace social {

/// The Facebook provider. The login state is Java's, and Java answers on the main thread. Mail, and the
/// storing of requests, is left to `SelfServer`.
class Facebook final : public Partner::Delegate {
public:
    static constexpr const char* BundleFieldAppId = "com.facebook.sdk.ApplicationId";
    static constexpr const char* ReadPermissions =
        "public_profile,publish_actions,user_friends,user_status,friends_status,friends_photos,user_photos,"
        "status_update,read_friendlists";

    static Facebook* instance();
    /// Empty permissions mean `ReadPermissions`.
    void init(const std::string& appId, const std::string& urlSuffix, const std::string& permissions);

    bool isLogined() const override;
    bool isSupported(Partner::Action::Type type) const override;
    void invoke(Partner::Action* action) override;
    void processJSONCallback(unsigned actionId, const std::string& answer);

    std::string getAccessToken() const;
    std::string getAccessMethod() const;
    std::string getGraphFieldsFor(const std::string& key, bool withPath) const;
    void requestGraph(const std::string& path, Partner::Action* action);
    void deleteObject(Partner::Action* action);
    void onAppBecomeActive() {}
    bool shouldAppOpenURL(const std::string& /*url*/, const std::string& /*sourceApp*/) { return false; }

private:
    Facebook() : Delegate("facebook", "fb") {}

    void login(Partner::Action* action);
    void logout(Partner::Action* action);
    void getMe(Partner::Action* action);
    void getFriends(Partner::Action* action);
    void requestFields(const std::string& key, Partner::Action* action);
    void postFeed(Partner::Action* action);
    void showDialog(Partner::Action* action, bool withAnswer);

    int pictureSize = 150;
};

} // namespace social
