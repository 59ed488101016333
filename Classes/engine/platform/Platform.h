#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

/// The device, as the Java side offers it. Main thread only. A service that Java lacks does nothing and gives
/// an empty answer. The means of calling Java are in PlatformJni.h.
namespace Platform {

using TextMap = std::map<std::string, std::string>;
using AlertCallback = std::function<void(unsigned button)>;

/// The Java class of the device services; `BrimloftHelper::instance()` sets it.
extern std::string jniClassName;

void setKeepScreenWake(bool on);
void vibrate(long milliseconds);
void openURL(const char* url);
/// Opens the store page of a package; an empty name means this application.
void openStore(const std::string& package);
/// Fires the exit event, stops the sound and the director, and has Java end the application.
void exit();

/// There is one callback for all alerts: the newest takes the buttons of those still open.
void alert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
           AlertCallback callback);
void alertCallback(unsigned button);

/// Each key is asked of Java once; the answer is kept even when it is empty.
std::string getPackageValue(const std::string& key);
std::string getSystemProperty(const std::string& key);
std::string getMACAddress();
std::string getUUID();
std::string getDocumentPath();

/// Android is not asked about the network: a request finds out by failing.
enum NetworkStatus { NotReachable = 0, ReachableViaWiFi = 1, ReachableViaCarrier = 2 };
NetworkStatus getNetworkStatus();
bool isHostReachable(const std::string& host);
bool isWiFiAvailiable();
bool isInternetAvailiable();
/// Android has no badges.
void setAppIconBadgeNumber(int number);

std::string toJSON(const TextMap& members);
std::string toJSON(const std::vector<std::string>& elements);
TextMap::iterator setMap(TextMap& map, const std::string& key, const std::string& value);

/// A reminder that the device shows while the game is away.
struct LocalNotification {
    int fireDate = 0; ///< Seconds since 1970.
    unsigned secondsAfter = 0;
    int repeatType = 0;
    int id = 0;
    std::string sound;
    std::string title;
    std::string text;
    std::string buttonText;
    int iconBadgeNumber = 1;
    TextMap userInfo;

    std::string toJSONString() const;
    void send(bool immediately = false) const;
    static void cancelAllScheduled(int count);

    /// Android cannot list what is scheduled, so these find nothing.
    static std::vector<LocalNotification> fetchSchduled();
    static void cancelScheduledBy(const std::function<bool(const LocalNotification&)>& predicate);
};

/// Remote notifications, for which Android never registers.
class Notification final {
public:
    static Notification* instance();

    static int getEnabledRemoteTypes();
    static void registerRemote(int types);

    void onRegistered(int code, const char* token) const;
    void onReceived(bool active, TextMap& content) const;

    std::function<void(int code, const char* token)> registeredCallback;
    std::function<void(bool active, TextMap& content)> receivedCallback;
};

} // namespace Platform
