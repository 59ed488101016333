/*
 * Connects the configuration to the store, the social providers, tracking, advertising and local
 * notifications. initIAP() runs within load(), completes the products with their store ids and
 * restores purchase state. start() comes later, when the application and its language exist, and
 * registers event handlers that do the remaining work as the game runs. Purchases and logins are
 * then tracked from events, and reminders are scheduled on leaving the game and cancelled on
 * return. The reminders rely on ids that run from 1 up to Config_CountOfLocalNotifications(), so
 * scheduling and counting must change together.
 */
#include "Config.h"

#include "engine/app/AppEvent.h"
#include "engine/app/Application.h"
#include "engine/app/DataManagerBase.h"
#include "engine/app/Language.h"
#include "engine/iap/IAPGooglePlay.h"
#include "engine/platform/BrimloftHelper.h"
#include "engine/platform/Platform.h"
#include "engine/social/Facebook.h"
#include "engine/social/SelfServer.h"
#include "engine/social/Tango.h"
#include "engine/util/StringUtil.h"
#include "game/components/consumeeffect/PickItem.h"
#include "game/sdk/AdNetworks.h"
#include "game/sdk/Attribution.h"
#include "game/sdk/Tracker.h"
#include "runtime/core/Log.h"

namespace {

using PathType = BrimloftHelper::PathType;

constexpr unsigned secondsPerDay = 86400;
constexpr const char* purchaseIndexKey = "iap_maxActionIndex";
constexpr const char* purchaseProgressKey = "iap_purchaseProgress";
constexpr const char* failedTracksKey = "tracksWasFailed";

// Picks the branch for the running platform. The setting "platform" has to be there first, which
// is why load() writes it before anything else.
const LuaVal& forPlatform(const LuaVal& table) {
    return table[Config::shared()->settings["platform"]];
}

/// A text of config.sdk.<service>.<platform>.
std::string sdkText(const char* service, const char* keyChain) {
    return forPlatform(Config::at("sdk")[service]).childForKeyChain(keyChain).getString();
}

std::string text(const std::string& key) {
    return Application::shared()->getLanguage()->getValue(key);
}

UserData& player() {
    return *Application::shared()->getUserData();
}

// Hands the stored state to the store first, then installs the callback that writes the same two
// keys, so each start goes on from what the last run saved.
void keepPurchasesOnDisk(IAP& store) {
    store.initProcessingPurchases(
        util::toInt(DataManagerBase::getStringForKey(purchaseIndexKey, "", PathType::Update)),
        DataManagerBase::getStringForKey(purchaseProgressKey, "", PathType::Update));
    store.saveCallback = [](int index, const std::string& progress) {
        DataManagerBase::setStringForKey(purchaseIndexKey, std::to_string(index), PathType::Update);
        DataManagerBase::setStringForKey(purchaseProgressKey, progress, PathType::Update);
    };
    // Installed during load(), when there may be no application or user data yet. Both are
    // therefore looked up at the time of the call, and an empty text means that the buyer is not
    // known.
    store.buyerCallback = [] {
        const Application* app = Application::shared();
        const UserData* data = app ? app->getUserData() : nullptr;
        return data ? data->getSocialInfo().asSaveKey() : std::string();
    };
    // Saves and flushes before asking, so the answer tells whether the goods that were just
    // granted have reached the disk.
    store.saveGoodsCallback = [] {
        DataManagerBase* data = Application::shared()->getDataManager();
        data->save();
        data->flush();
        return data->isOnDisk();
    };
}

// Registers the providers, then chooses the active one. The order matters, because getDelegate()
// can find only what addDelegate() has registered.
void startSocialProviders() {
    using social::Facebook, social::Tango;
    Partner* partner = Partner::instance();
    Facebook::instance()->init(Platform::getPackageValue(Facebook::BundleFieldAppId), "", "");
    partner->addDelegate(Facebook::instance());
    Tango::instance()->init(Platform::getPackageValue(Tango::BundleFieldAppId),
                            Platform::getPackageValue(Tango::BundleFieldScheme));
    partner->addDelegate(Tango::instance());

    social::SelfServer* mail = social::SelfServer::instance();
    mail->url = Config::at("sdk.partner")[mail->name]["url"].getString();

    // The partner of the last saved login is preferred. Without one, Tango is taken if its app is
    // installed; otherwise the delegate is set to null.
    Partner::Delegate* provider =
        partner->getDelegate(Application::shared()->getDataManager()->loadLastId().partner);
    if (!provider && Tango::instance()->isAppInstalled()) provider = Tango::instance();
    SDK::setDelegate(provider);
}

// Reads translated texts, so the application and its language must exist by now.
void startStudioServices() {
    BrimloftHelper* studio = BrimloftHelper::instance();
    studio->init(Config_GetBrimloftAppId());
    studio->setTextForExitConfirmText(text("Exit_title").c_str(), text("Exit_ok").c_str(),
                                      text("Exit_cancel").c_str());
    studio->setTextForXSell(text("XSell_ok").c_str(), text("XSell_cancel").c_str());
    // Reads back the lines that saveCallback below stores under the same key, so tracks that
    // failed in one run are handed over in the next.
    studio->initTracksWasFailed(DataManagerBase::getStringForKey(failedTracksKey, "", PathType::Temporary));
    studio->saveCallback = [](const std::string& lines) {
        DataManagerBase::setStringForKey(failedTracksKey, lines, PathType::Temporary);
    };
}

// The event carries an id that getProduct() maps to a product, by exact match or by the longest id
// contained in it. An event of another type, or an id that matches no product, is not tracked at
// all.
void trackPurchase(AppEvent* event) {
    const auto* purchase = dynamic_cast<IAP::Event*>(event);
    const LuaVal* found = purchase ? Config::shared()->getProduct(purchase->getId()) : nullptr;
    if (!found) return;

    const LuaVal& product = *found;
    const std::string storeId = product["prodId"].getString();
    Tracker::onPurchaseHK(storeId, purchase->getPriceAmount(), purchase->getCurrency());
    Tracker::onPurchaseBrimloft(storeId, product["cash"].getInt(), product["coin"].getInt(), true);
    const double revenueInCents = product["price"].getDouble() * 100 - 1;
    SDK::Adjust::trackPurchase(revenueInCents, purchase->getId(), sdkText("Adjust", "tokenIAP"),
                               {{"productName", purchase->getId()}});
}

void trackLogin(AppEvent* event) {
    const std::string id = event->attr("id");
    if (id.empty()) return;
    BrimloftHelper::instance()->setFacebookId(id);
    // The id is passed on at each login, but a login marked as automatic is not tracked as a new
    // one.
    if (event->attr("autoLogin") != "1") Tracker::onLogined(Partner::instance()->getDelegateName(), id);
}

// Fills in what all reminders share. The time is left open, so the caller must set either a delay
// or a date before sending. The text key also travels along as "type", which tells the kinds
// apart.
Platform::LocalNotification reminder(int id, const std::string& key) {
    Platform::LocalNotification notification;
    notification.id = id;
    notification.title = text("Game_title");
    notification.text = text(key);
    notification.buttonText = text("LocalNotification_buttonText");
    notification.userInfo["type"] = key;
    return notification;
}

// For a delay counted from now; remindAt() takes a point in time instead.
void remindAfter(unsigned seconds, int id, const std::string& key) {
    Platform::LocalNotification notification = reminder(id, key);
    notification.secondsAfter = seconds;
    notification.send(true);
}

void remindAt(std::int64_t time, int id, const std::string& key) {
    Platform::LocalNotification notification = reminder(id, key);
    notification.fireDate = static_cast<int>(time);
    notification.send(true);
}

void addPlacement(SDK::AdPlacement placement, SDK::AdDelegate* network, std::string name, std::string option,
                  bool timeLimited) {
    SDK::add({placement, network, std::move(name), std::move(option), timeLimited, {}});
}

} // namespace

// Needs the tree and the platform setting. The prefix is looked up by platform and then by package
// id; if there is none, the package id and a dot serve, so package "a.b" and product "cash1" give
// "a.b.cash1".
void Config::initIAP() {
    const std::string package = Platform::getPackageValue("id");
    const std::string prefix = forPlatform(tree["iap_prefix"])[package].getString();
    // Must be stored before the products are visited, since getProductFullId() reads it.
    settings["iap_prefix"] = prefix.empty() ? package + "." : prefix;

    static auto* googlePlay = new IAPGooglePlay;
    IAP& store = *IAP::instance();
    store.setAppId(Config_GetBrimloftAppId());
    store.delegate = googlePlay;
    // Gives each product its store id, by which getProduct() and trackPurchase() later know it.
    // Returning false keeps the walk going to the last product.
    eachProduct([this](const std::string& id, const LuaVal& product) {
        // The products are branches of our own tree, which is not const.
        const_cast<LuaVal&>(product).insert("prodId").set(getProductFullId(id));
        return false;
    });
    keepPurchasesOnDisk(store);
}

// The providers come first, so that a delegate is chosen before the login handler is registered.
// The handlers capture this object, which is never destroyed.
void Config::start() {
    startSocialProviders();
    startStudioServices();

    AppEvent::add(AppEvent::PurchaseCompleted, "TrackOnConfig", trackPurchase);
    AppEvent::add(AppEvent::SocialLoginState, "BrimloftSocialLogin", trackLogin);
    AppEvent::add(AppEvent::Foreground, "Config", [this](AppEvent*) { cancelLocalNotifications(); });
    // Clears at once what an earlier run has left scheduled, without waiting for a Foreground
    // event.
    cancelLocalNotifications();
    AppEvent::add(AppEvent::Background, "Config", [this](AppEvent*) { sendLocalNotifications(); });
    // Schedules here too, for an exit without a Background event before it. If both come, the same
    // ids are used again. The reminders are sent before the services are shut down.
    AppEvent::add(AppEvent::Exit, "Config", [this](AppEvent*) {
        sendLocalNotifications();
        social::Tango::instance()->destroy();
        SDK::Chartboost::getInstance()->destroy();
    });

    SDK::AppsFlyer::setDevKey(at("sdk.AppsFlyer.devKey").getString().c_str(), nullptr);
    SDK::AppsFlyer::trackAppLaunch();
    SDK::Adjust::init(sdkText("Adjust", "token"), isDebug());
    initAD();
}

// Each network is initialised, and given its reward callback if it has one, before its placements
// are added, so no placement refers to a network that is not set up.
void Config::initAD() {
    using SDK::AdPlacement;

    SDK::AarkiHelper* aarki = SDK::AarkiHelper::getInstance();
    aarki->init(sdkText("Aarki", "clientKey").c_str(), sdkText("Aarki", "postback").c_str());
    // Rewards from this network are paid in cash, those from Fyber below in coins.
    aarki->rewardCallback = [](const std::string&, int amount) { PickItem::getInstance()->pickCash(amount); };
    addPlacement(AdPlacement::AarkiVideo, aarki, sdkText("Aarki", "placement.video"), "fullscreen", true);
    addPlacement(AdPlacement::AarkiAward, aarki, sdkText("Aarki", "placement.award"), "", true);

    SDK::Chartboost* chartboost = SDK::Chartboost::getInstance();
    chartboost->init(sdkText("Chartboost", "appId").c_str(), sdkText("Chartboost", "sig").c_str());
    addPlacement(AdPlacement::BootUp, chartboost, "bootup_ad", "", false);
    addPlacement(AdPlacement::Settlement, chartboost, "gameplay_ad", "", false);

    SDK::Fyber* fyber = SDK::Fyber::getInstance();
    fyber->init(sdkText("Fyber", "appId").c_str(), nullptr, sdkText("Fyber", "token").c_str());
    fyber->rewardCallback = [](int amount, const std::string& currency) {
        rt::log("Fyber, doReward, %d %s", amount, currency.c_str());
        PickItem::getInstance()->pickCoin(amount);
    };
    addPlacement(AdPlacement::FyberVideo, fyber, "", "", true);
}

// Ids are given out in sequence from 1. With three entries in `days`, the day reminders get 1 to
// 3, the lives reminder 4 and the cards reminder 5. An entry of 3 days is sent after 3 * 86400 =
// 259200 seconds.
void Config::sendLocalNotifications() {
    int id = 0;
    for (const auto& [index, days] : at("localNotification.days").children())
        remindAfter(days.getInt() * secondsPerDay, ++id,
                    "LocalNotification_days" + std::to_string(index.getInt()));

    ++id; // Spent even with full lives, so that each reminder always replaces its own kind.
    if (const std::int64_t filled = player().getMaxEnergyTime(); filled > 0)
        remindAt(filled, id, "LocalNotification_LivesFilled");
    remindAfter(secondsPerDay, ++id, "LocalNotification_Cards");
}

// Passes the highest id, not a list, so a reminder with an id above that number would stay
// scheduled. The icon's badge is cleared along with them.
void Config::cancelLocalNotifications() {
    Platform::LocalNotification::cancelAllScheduled(Config_CountOfLocalNotifications());
    Platform::setAppIconBadgeNumber(0);
}

// Three day entries give 3 + 2 = 5, the last id that sendLocalNotifications() uses. Another kind
// of reminder there needs a higher constant here.
int Config_CountOfLocalNotifications() {
    constexpr int livesAndCards = 2;
    return Config::at("localNotification.days").length() + livesAndCards;
}

// Takes the id listed for this package, or the "def" entry if the package has none. The text lives
// in a string that is never destroyed, so the pointer outlasts the call, but the next call assigns
// to the same string. The tree must be loaded first.
const char* Config_GetBrimloftAppId() {
    static auto& appId = *new std::string;
    const LuaVal& ids = forPlatform(Config::at("sdk.brimloft"))["appId"];
    appId = ids[Platform::getPackageValue("id")].getString(ids["def"].getString());
    return appId.c_str();
}
