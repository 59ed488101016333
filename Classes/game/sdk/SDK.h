#pragma once

#include "engine/app/AppEvent.h"
#include "engine/social/Partner.h"

#include <functional>
#include <map>
#include <string>

/// Advertisements and the support pages. The networks are in AdNetworks.h, the attribution services in
/// Attribution.h. Main thread only; times are in seconds.
namespace SDK {

enum class AdPlacement {
    None = 0,
    AarkiVideo = 1,
    AarkiAward = 2,
    BootUp = 3,
    Settlement = 4,
    FyberVideo = 5
};

/// The numbers are shared with Java.
enum class AdState {
    Over = 1,
    Closed = 2,
    Ready = 3, ///< Java has reported nothing since the last start.
    Cancelled = 4,
    Shown = 5,
    NoneAvailable = 6,
    Interrupted = 7
};

enum SupportType : int { Community = 0, FAQ = 1 };

inline constexpr const char* JNI_CLASSNAME_SDK = "com/brimloft/sdk/SDK";
inline constexpr const char* JNI_CLASSNAME_CHARTBOOST = "com/brimloft/sdk/SDK$ChartboostImpl";
inline constexpr const char* JNI_CLASSNAME_FYBER = "com/brimloft/sdk/Fyber";
inline constexpr const char* JNI_CLASSNAME_APPSFLYER_LIB = "com/appsflyer/AppsFlyerLib";
inline constexpr const char* JNI_CLASSNAME_ACTIVITY_EVENT_DISPATCHER = "com/brimloft/ActivityEventDispatcher";

class AdDelegate;
struct AdInfo;
using AdCallback = std::function<void(AdState, AdInfo*)>;

/// A place in the game where a network may show an advertisement.
struct AdInfo {
    AdPlacement placement = AdPlacement::None;
    AdDelegate* delegate = nullptr;
    std::string name;   ///< The network's name for the placement.
    std::string option; ///< The second text that the network is given.
    bool timeLimited = false;
    AdCallback callback;
};

/// An advertising network.
class AdDelegate {
public:
    virtual ~AdDelegate() = default;
    virtual bool shouldShowAds(AdInfo*) const { return true; }
    virtual void showAds(AdInfo* info) { currentAd = info; }
    /// Fires `AdEvent`, and tells the advertisement's callback, for the last time, that it has closed.
    virtual void onExit();

private:
    AdInfo* currentAd = nullptr;
};

class AdEvent final : public AppEvent {
public:
    AdEvent(AdInfo* info, AppEvent::Type type) : AppEvent(type), info(info) {}

    AdInfo* info;
};

void add(const AdInfo& info);
AdInfo* getAdWithKey(AdPlacement placement);

bool isTestingAD();
int getShowAdInterval();
bool canShowAdOnTime(float interval);
bool canShowAd(AdPlacement placement, float interval);
/// `key` is "BootUp" or "Settlement".
bool canShowAdOnLevel(const std::string& key);
bool isAdBannerEnabled();
bool isReadyShowAd();

/// False, and no call back, when it is refused. Otherwise the callback hears of every change of state until
/// the next advertisement starts.
bool showAds(AdPlacement placement, AdCallback callback, float interval);
void cancelShowAd();
void onAdChangeState(AdState state);
void didShownAd();

/// Makes the provider, which may be null, the current one, and tells Java.
void setDelegate(Partner::Delegate* delegate);
void openSupport(SupportType type);

/// The help desk is reached through `openSupport` on Android.
namespace Zendesk {
inline void init(const std::string& /*url*/, const std::string& /*appId*/) {}
inline void send(const std::string& /*json*/) {}
} // namespace Zendesk

} // namespace SDK
