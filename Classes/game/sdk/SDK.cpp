/*
 * Keeps the table of advertisement placements and decides whether one may be shown now. After add
 * has filled the table, showAds checks a placement with canShowAd, records it as the one showing
 * and hands it to its network's delegate. Later reports arrive through onAdChangeState, which
 * passes them to that advertisement's callback.
 */
#include "game/sdk/SDK.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "engine/platform/PlatformJni.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"

#include <utility>

namespace SDK {
namespace {

// Never freed, and a map does not move its entries when others are added, so the AdInfo pointers
// handed out from it stay usable.
auto& adSet = *new std::map<AdPlacement, AdInfo>;
AdInfo* adShowing = nullptr;
AdState adState = AdState::Ready;

UserData& player() {
    return *Application::shared()->getUserData();
}

} // namespace

void AdDelegate::onExit() {
    // The advertisement and its callback are both taken out before use, so a second exit finds
    // null and calls nobody. The event is fired even then, so its listeners must expect a null
    // info.
    AdInfo* info = std::exchange(currentAd, nullptr);
    AppEvent::fire(AdEvent(info, AppEvent::AdClosed));
    if (!info) return;
    if (const AdCallback callback = std::exchange(info->callback, {})) callback(AdState::Closed, info);
}

void add(const AdInfo& info) {
    RT_ASSERT(info.delegate, "SDK.add() delegate is null.");
    adSet[info.placement] = info;
}

AdInfo* getAdWithKey(AdPlacement placement) {
    const auto found = adSet.find(placement);
    return found == adSet.end() ? nullptr : &found->second;
}

bool isTestingAD() {
    return Config::at("testAD").getBoolean(false);
}

int getShowAdInterval() {
    return Config::at("ad.interval").getInt(0);
}

bool canShowAdOnTime(float interval) {
    // With an interval of 60 and a last showing at 1000, 1059 is refused and 1060 is allowed. Test
    // mode skips the wait.
    return isTestingAD() ||
           static_cast<double>(rt::clock::seconds() - player().getLastADShowTime()) >= interval;
}

bool canShowAd(AdPlacement placement, float interval) {
    AdInfo* info = getAdWithKey(placement);
    if (!info || !info->delegate || !info->delegate->shouldShowAds(info)) return false;
    // The interval matters only to placements marked timeLimited.
    return !info->timeLimited || canShowAdOnTime(interval);
}

bool canShowAdOnLevel(const std::string& key) {
    return static_cast<int>(player().getMaxLevel()) >= Config::at("ad.minLevelToShow")[key].getInt(0);
}

bool isAdBannerEnabled() {
    return Config::at("ad.enabled").getBoolean(false) && player().getPurchaseCost() <= 0;
}

bool isReadyShowAd() {
    return adState == AdState::Ready;
}

bool showAds(AdPlacement placement, AdCallback callback, float interval) {
    const bool allowed = canShowAd(placement, interval);
    if (Config::isDebug()) rt::log("SDK::showAds(place=%d) show?%d", static_cast<int>(placement), allowed);
    if (!allowed) return false;

    // All of this is set before the delegate starts, so that a report arriving during its call
    // finds the right advertisement and callback.
    adState = AdState::Ready;
    adShowing = getAdWithKey(placement);
    adShowing->callback = std::move(callback);
    adShowing->delegate->showAds(adShowing);
    return true;
}

void cancelShowAd() {
    onAdChangeState(AdState::Cancelled);
}

void onAdChangeState(AdState state) {
    adState = state;
    // The time is stored first, so a callback that asks canShowAd already sees this showing
    // counted.
    if (state == AdState::Shown) didShownAd();
    if (!adShowing) return;
    // A copy, because the callback may clear itself.
    if (const AdCallback callback = adShowing->callback) callback(state, adShowing);
}

void didShownAd() {
    if (adShowing && adShowing->timeLimited && !isTestingAD())
        player().setLastADShowTime(rt::clock::seconds());
}

void setDelegate(Partner::Delegate* delegate) {
    Partner::instance()->setCurrentDelegate(delegate);
    const char* name = delegate ? delegate->name.c_str() : nullptr;
    Platform::callJava(JNI_CLASSNAME_ACTIVITY_EVENT_DISPATCHER, "SetSocialDelegateWithName", name);
}

} // namespace SDK
