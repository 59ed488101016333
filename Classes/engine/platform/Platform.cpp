/*
 * Carries the device services over to static Java methods of the class named in jniClassName, and
 * takes button presses and the exit request back from Java through the two exported functions at
 * the end. Calls get the class from deviceClass(), which creates the helper first so that the name
 * is set. Package and system values are cached by key, while an alert's callback waits in one
 * shared variable until Java reports a button. Network state, the icon badge and remote
 * registration get fixed answers or do nothing on the device.
 */
#include "engine/platform/Platform.h"

#include "engine/app/AppEvent.h"
#include "engine/platform/BrimloftHelper.h"
#include "engine/platform/PlatformJni.h"
#include "engine/util/JsonHelper.h"
#include "engine/util/StringUtil.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Log.h"
#include "runtime/scene/Director.h"

namespace Platform {

std::string jniClassName;

namespace {

// These are created with new and not destroyed, so calls made while the program shuts down still
// find them.
auto& _alertCallback = *new AlertCallback;
auto& cacheForPackageValue = *new TextMap;
auto& cacheForSystemValue = *new TextMap;

/// An empty answer is cached for good, so the class must be known however early the first question comes.
const char* deviceClass() {
    BrimloftHelper::instance();
    return jniClassName.c_str();
}

std::string cachedValue(TextMap& cache, const char* method, const std::string& key) {
    // A stored empty text counts as known, because the test is for the key and not for its value.
    // A missing Java method yields an empty JValue, so it too is asked for just once per key.
    if (const auto known = cache.find(key); known != cache.end()) return known->second;
    const char* argument = key.c_str();
    return cache[key] =
               callJavaMethodWithStrings(deviceClass(), method, 1, &argument, rt::jni::stringType).toString();
}

template <class T>
std::string jsonText(const T& value) {
    JsonHelper::Document json;
    JsonHelper::value_to_json(json, json.root(), value);
    return json.toString();
}

} // namespace

void setKeepScreenWake(bool on) {
    callJavaMethodWithBool(deviceClass(), "setKeepScreenWake", on);
}

void vibrate(long milliseconds) {
    callJava(deviceClass(), "vibrate", std::int64_t{milliseconds});
}

void openURL(const char* url) {
    callJava(deviceClass(), "openURL", url);
}

void openStore(const std::string& package) {
    callJava(deviceClass(), "OpenStoreWithPackageName", getPackageValue("id"), package);
}

void exit() {
    // Listeners hear of the exit before the sound and the director are stopped; Java comes last,
    // as it ends the application.
    AppEvent::fire(AppEvent(AppEvent::Exit));
    rt::Audio::shared().close();
    rt::Director::shared().end();
    callJava(deviceClass(), "Exit");
}

void alert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
           AlertCallback callback) {
    // Stored before Java is called, so that it is in place when a button comes back. The labels
    // travel as one text divided by line breaks, so a label must not hold one itself.
    _alertCallback = std::move(callback);
    callJava<std::string>(deviceClass(), "Alert", title, message, util::join(buttons, "\n"));
}

void alertCallback(unsigned button) {
    // A copy, because the callback may open the next alert.
    if (const AlertCallback callback = _alertCallback) callback(button);
}

std::string getPackageValue(const std::string& key) {
    return cachedValue(cacheForPackageValue, "getPackageValue", key);
}

std::string getSystemProperty(const std::string& key) {
    return cachedValue(cacheForSystemValue, "getSystemProperty", key);
}

std::string getMACAddress() {
    return getSystemProperty("mac_address");
}

std::string getUUID() {
    return getSystemProperty("uuid");
}

std::string getDocumentPath() {
    return BrimloftHelper::getPathFor(BrimloftHelper::PathType::Documents);
}

NetworkStatus getNetworkStatus() {
    // With this fixed answer isWiFiAvailiable() gives false and isInternetAvailiable() gives true.
    return ReachableViaCarrier;
}

bool isHostReachable(const std::string&) {
    return true;
}

bool isWiFiAvailiable() {
    return getNetworkStatus() == ReachableViaWiFi;
}

bool isInternetAvailiable() {
    return getNetworkStatus() != NotReachable;
}

void setAppIconBadgeNumber(int) {}

std::string toJSON(const TextMap& members) {
    return jsonText(members);
}

std::string toJSON(const std::vector<std::string>& elements) {
    return jsonText(elements);
}

TextMap::iterator setMap(TextMap& map, const std::string& key, const std::string& value) {
    return util::setMap(map, key, value);
}

std::string LocalNotification::toJSONString() const {
    JsonHelper::Document json;
    json.setValue("id", id).setValue("secondsAfter", secondsAfter).setValue("fireDate", fireDate);
    json.setValue("repeatType", repeatType).setValue("sound", sound);
    json.setValue("title", title).setValue("text", text).setValue("buttonText", buttonText);
    json.setValue("iconBadgeNumber", iconBadgeNumber);
    if (!userInfo.empty()) json.setValue("userInfo", userInfo);
    return json.toString();
}

// The flag is ignored: what Java learns about the time is in the secondsAfter and fireDate members
// of the JSON text.
void LocalNotification::send(bool) const {
    callJava(deviceClass(), "SendLocalNotification", toJSONString());
}

void LocalNotification::cancelAllScheduled(int count) {
    callJava(deviceClass(), "CancelAllLocalNotification", count);
}

std::vector<LocalNotification> LocalNotification::fetchSchduled() {
    return {};
}

void LocalNotification::cancelScheduledBy(const std::function<bool(const LocalNotification&)>&) {}

Notification* Notification::instance() {
    static auto* notification = new Notification;
    return notification;
}

int Notification::getEnabledRemoteTypes() {
    rt::log("Platform::Notification::getEnabledRemoteTypes()");
    return 0;
}

void Notification::registerRemote(int types) {
    rt::log("Platform::Notification::registerRemote(%d)", types);
}

void Notification::onRegistered(int code, const char* token) const {
    if (registeredCallback) registeredCallback(code, token);
}

// The map is handed on by reference, so the callback can change the caller's content.
void Notification::onReceived(bool active, TextMap& content) const {
    if (receivedCallback) receivedCallback(active, content);
}

} // namespace Platform

extern "C" {

// The Java runtime finds this function by its name, which spells the package, class and method;
// renaming any of them on one side breaks the link.
JNIEXPORT void JNICALL Java_com_brimloft_BrimloftHelper_AlertCallback(JNIEnv*, jclass, jint button) {
    Platform::alertCallback(static_cast<unsigned>(button));
}

JNIEXPORT void JNICALL Java_com_brimloft_BrimloftHelper_exit(JNIEnv*, jclass) {
    Platform::exit();
}
}
