#pragma once

#include <functional>
#include <map>
#include <string>

/// The bus between parts of the game that do not know each other. An event is a type and named texts; some
/// come as a subclass with more, which a listener reaches by `dynamic_cast`. Main thread only.
class AppEvent {
public:
    enum Type {
        Any = 0, ///< Such a listener hears every event, and such an event reaches every listener.
        Foreground = 1,
        Background = 2,
        Exit = 3,
        UILoading = 4,          ///< "status": "began" or "ended".
        AdClosed = 6,           ///< An `SDK::AdEvent`.
        PurchaseCompleted = 7,  ///< An `IAP::Event`.
        ScreenLeft = 9,         ///< "from": "title" or "missionReady".
        SocialNetworkDown = 10, ///< "key".
        SocialProgress = 11,    ///< "state": "began", or "ended" with "error".
        SocialFailed = 12,      ///< "key", "code".
        SocialLoginNeeded = 13,
        SocialLoginState = 14, ///< "status": "login", "logout" or "fetched"; and who it is about.
        FriendPicker = 15,     ///< "title", "mode".
        ServerReply = 16,      ///< A `ServerEvent`.
        UpdateNews = 17,       ///< An `Update::Event`, or a plain event with "package".
        RegionUnlocked = 18,   ///< "region".
        BoosterUsed = 19,      ///< "act", "id".
        LanguageChanged = 20   ///< Fired before the change, and after it with "language".
    };

    /// Must not keep the pointer.
    using Listener = std::function<void(AppEvent*)>;

    explicit AppEvent(Type type = Any) : type(type) {}
    virtual ~AppEvent() = default;

    /// Empty when absent.
    std::string attr(const std::string& key) const;
    /// Null when absent.
    const char* attrCStr(const std::string& key) const;
    AppEvent& attr(const std::string& key, const std::string& value);
    AppEvent& attr(const std::string& key, double number);

    /// An owner has one listener for a type: a second replaces the first.
    static void add(Type type, const std::string& owner, Listener listener);
    static void remove(Type type, const std::string& owner);

    /// Calls the listeners before it returns, by type and then by owner name. A listener that is removed
    /// while its type is being served is still called, so guard it with `rt::whileAlive`.
    static void fire(AppEvent& event);
    static void fire(AppEvent&& event) { fire(event); }

    Type type;
    std::map<std::string, std::string> attributes;
};
