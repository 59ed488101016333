/*
 * Carries calls from the game to the Java side of three advertising networks, and brings Java's
 * rewards and state changes back. Each network is one object, made at first use and never freed.
 * Rewards go to the rewardCallback of the network they belong to, while state changes go to the
 * shared SDK::onAdChangeState, whichever network sent them.
 */
#include "game/sdk/AdNetworks.h"

#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "engine/platform/PlatformJni.h"

namespace SDK {

using Platform::callJava;

AarkiHelper* AarkiHelper::getInstance() {
    static auto* aarki = new AarkiHelper;
    return aarki;
}

void AarkiHelper::init(const char* clientKey, const char* postback) {
    callJava(JNI_CLASSNAME_SDK, "AarkiInit", clientKey, postback);
}

// SDK::canShowAd asks this before showAds is reached. A recorded purchase cost above 0 refuses at
// once; otherwise the placement alone decides, so AarkiAward passes.
bool AarkiHelper::shouldShowAds(AdInfo* info) const {
    if (Application::shared()->getUserData()->getPurchaseCost() > 0) return false;
    return info->placement != AdPlacement::AarkiVideo && info->placement != AdPlacement::FyberVideo;
}

void AarkiHelper::showAds(AdInfo* info) {
    // The base class remembers the advertisement, so that onExit can later find its callback.
    AdDelegate::showAds(info);
    callJava(JNI_CLASSNAME_SDK, "AarkiShowAds", info->name, info->option);
}

void AarkiHelper::onReward(const std::string& text, int amount) {
    // A reward also counts as a showing: for a time-limited advertisement the interval starts
    // again here, before the callback runs.
    didShownAd();
    if (rewardCallback) rewardCallback(text, amount);
}

Chartboost* Chartboost::getInstance() {
    static auto* chartboost = new Chartboost;
    return chartboost;
}

void Chartboost::init(const char* appId, const char* signature) {
    callJava(JNI_CLASSNAME_CHARTBOOST, "Init", appId, signature);
}

void Chartboost::destroy() {
    constexpr int exitEvent = 0;
    callJava(JNI_CLASSNAME_CHARTBOOST, "OnEvent", exitEvent);
}

void Chartboost::showAds(AdInfo* info) {
    callJava(JNI_CLASSNAME_CHARTBOOST, "ShowAds", info->name, info->option);
}

Fyber* Fyber::getInstance() {
    static auto* fyber = new Fyber;
    return fyber;
}

void Fyber::init(const char* appId, const char* userId, const char* token) {
    callJava(JNI_CLASSNAME_FYBER, "Init", appId, userId, token);
}

void Fyber::showAds(AdInfo* info) {
    callJava(JNI_CLASSNAME_FYBER, "ShowAd", info->name, info->option);
}

void Fyber::onReward(int amount, const std::string& text) {
    if (rewardCallback) rewardCallback(amount, text);
}

} // namespace SDK

extern "C" {

JNIEXPORT void JNICALL Java_com_brimloft_sdk_SDK_AarkiOnReward(JNIEnv*, jclass, jstring text, jint amount) {
    SDK::AarkiHelper::getInstance()->onReward(Platform::toString(text), amount);
}

JNIEXPORT void JNICALL Java_com_brimloft_sdk_Fyber_OnReward(JNIEnv*, jclass, jint amount, jstring text) {
    SDK::Fyber::getInstance()->onReward(amount, Platform::toString(text));
}

JNIEXPORT jboolean JNICALL Java_com_brimloft_sdk_Fyber_isReadyForAd(JNIEnv*, jclass) {
    // Stays true from one start until Java reports a different state, because SDK::showAds sets
    // Ready each time.
    return SDK::isReadyShowAd();
}

/// All three networks report here.
JNIEXPORT void JNICALL Java_com_brimloft_sdk_Fyber_OnChangeState(JNIEnv*, jclass, jint state) {
    // Java's numbers must match AdState: 5 arrives as Shown, which also stores the time of the
    // showing.
    SDK::onAdChangeState(static_cast<SDK::AdState>(state));
}
}
