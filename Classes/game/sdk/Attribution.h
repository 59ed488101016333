#pragma once

#include <map>
#include <string>

/// The services that learn where installs and revenue come from. Each function is one call into Java.
namespace SDK {

using EventParameters = std::map<std::string, std::string>;

namespace AppsFlyer {
void setAppUserId(const char* id);
void setDevKey(const char* key, const char* appleAppId);
void setCurrencyCode(const char* code);
void setUseHTTPFalback(bool use);
void setDeviceTrackingDisabled(bool disabled);
void trackAppLaunch();
void trackEvent(const char* name, const char* value);
} // namespace AppsFlyer

namespace Adjust {
void init(const std::string& token, bool debug);
void trackEvent(const std::string& token, const EventParameters& parameters = {});
void trackPurchase(double revenue, const std::string& id, const std::string& token,
                   const EventParameters& parameters = {});
} // namespace Adjust

using Adjust::trackEvent;

} // namespace SDK
