/*
 * Forwards attribution settings, launches, events and purchases to Java, and keeps no state of its
 * own. The AppsFlyer settings go to that library's own class, while its tracking calls and those
 * of Adjust go through the game's SDK class.
 */
#include "game/sdk/Attribution.h"

#include "engine/platform/Platform.h"
#include "engine/platform/PlatformJni.h"
#include "game/sdk/SDK.h"

namespace SDK {
namespace {

using Platform::callJava;

// An empty map crosses as a text of length zero and skips toJSON.
std::string jsonOrEmpty(const EventParameters& parameters) {
    return parameters.empty() ? "" : Platform::toJSON(parameters);
}

} // namespace

void AppsFlyer::setAppUserId(const char* id) {
    callJava(JNI_CLASSNAME_APPSFLYER_LIB, "setAppUserId", id);
}

// Only the key reaches Java; the second argument is ignored here.
void AppsFlyer::setDevKey(const char* key, const char*) {
    callJava(JNI_CLASSNAME_APPSFLYER_LIB, "setAppsFlyerKey", key);
}

void AppsFlyer::setCurrencyCode(const char* code) {
    callJava(JNI_CLASSNAME_APPSFLYER_LIB, "setCurrencyCode", code);
}

void AppsFlyer::setUseHTTPFalback(bool use) {
    // The text names a Java method that is looked up at run time, so its spelling has to stay as
    // Java has it.
    Platform::callJavaMethodWithBool(JNI_CLASSNAME_APPSFLYER_LIB, "setUseHTTPFalback", use);
}

void AppsFlyer::setDeviceTrackingDisabled(bool disabled) {
    Platform::callJavaMethodWithBool(JNI_CLASSNAME_APPSFLYER_LIB, "setDeviceTrackingDisabled", disabled);
}

void AppsFlyer::trackAppLaunch() {
    callJava(JNI_CLASSNAME_SDK, "sendTracking");
}

void AppsFlyer::trackEvent(const char* name, const char* value) {
    callJava(JNI_CLASSNAME_SDK, "sendTrackingWithEvent", name, value);
}

void Adjust::init(const std::string& token, bool debug) {
    callJava(JNI_CLASSNAME_SDK, "AdjustInit", token, debug);
}

void Adjust::trackEvent(const std::string& token, const EventParameters& parameters) {
    callJava(JNI_CLASSNAME_SDK, "AdjustTrackEvent", token, jsonOrEmpty(parameters));
}

void Adjust::trackPurchase(double revenue, const std::string& id, const std::string& token,
                           const EventParameters& parameters) {
    // The token comes third here, but first in trackEvent.
    callJava(JNI_CLASSNAME_SDK, "AdjustTrackPurchase", revenue, id, token, jsonOrEmpty(parameters));
}

} // namespace SDK
