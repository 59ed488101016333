/*
 * Builds the address of a support page from the configuration and has the platform open it. The
 * community address is used as configured, while the FAQ address also carries a Base64 record of
 * the game, the player, the versions and the device. An empty address opens nothing.
 */
#include "game/sdk/SDK.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/Update.h"
#include "engine/app/UserData.h"
#include "engine/platform/Platform.h"
#include "engine/util/Base64.h"
#include "engine/util/JsonHelper.h"
#include "engine/util/StringUtil.h"

namespace SDK {
namespace {

constexpr const char* gameName = "tidewyntango";

JsonHelper::Document describeSystem() {
    JsonHelper::Document os;
    // This property is left out when it is empty; the others are written whatever they hold.
    if (const std::string mix = Platform::getSystemProperty("mix"); !mix.empty()) os.setValue("mix", mix);
    os.setValue("model", Platform::getSystemProperty("model"));
    os.setValue("name", Platform::getSystemProperty("name"));
    os.setValue("system", Config::shared()->settings["platform"]);
    os.setValue("ver", Platform::getSystemProperty("version"));
    return os;
}

/// What the help desk needs to know of whoever asks.
std::string deviceRecord() {
    const UserData& player = *Application::shared()->getUserData();
    JsonHelper::Document record;
    record.setValue("game", gameName);
    // Without a provider for the player's partner the record has no uid. Otherwise the two texts
    // are joined with nothing between them: "ab" and "42" give "ab42".
    if (const Partner::Delegate* provider = Partner::instance()->getDelegate(player.getPartner()))
        record.setValue("uid", provider->shortName + player.getId());
    record.setValue("ver", Update::instance()->getCurVersion(true).toString());
    record.setValue("verPKG", Platform::getPackageValue("version"));
    record.setValue("os", describeSystem());
    return record.toString();
}

std::string supportURL(SupportType type) {
    if (type == Community) return Config::at("support.community").getString();
    std::string url = Config::at("support.faq").getString();
    // Tested before the record is added, since an unconfigured page would otherwise give a text
    // that is not empty, and openSupport would try to open it.
    if (type != FAQ || url.empty()) return {};
    return util::replace(url, "{game}", gameName) + util::base64::encode(deviceRecord());
}

} // namespace

void openSupport(SupportType type) {
    if (const std::string url = supportURL(type); !url.empty()) Platform::openURL(url.c_str());
}

} // namespace SDK
