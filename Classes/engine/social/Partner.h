#pragma once

#include "engine/social/AppMessage.h"
#include "engine/util/AttributeSet.h"
#include "runtime/core/Object.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

/// Social networks, whatever the provider. Every operation is an `Action`: `Partner` numbers it, holds it
/// while a `Delegate` works on it, and runs its callback once. Main thread only.
class Partner final {
public:
    /// "id", "name", "photo", "hasTheApp" and whatever else the provider knows of a person.
    class User final : public util::attribute_set {
    public:
        std::string getId() const;
        std::string getName() const;
        std::string getPhoto() const;
        bool hasTheApp() const;
        void setName(const std::string& first, const std::string& last);
    };

    using Item = util::attribute_set;

    /// A request and its answer. Whoever wants it after its callback holds it in a `Ref`.
    class Action : public rt::Object, public util::attribute_set {
    public:
        enum class Type {
            None = 0,
            AccessToken = 1,
            Login = 2,
            Logout = 3,
            Me = 4,
            Friends = 5,
            GetMessages = 6,
            Invite = 7,
            Feed = 8,
            Request = 9,
            GetItems = 11,
            SetItems = 12,
            DeleteMessage = 13,
            OpenURL = 14,
            AppBecomeActive = 15
        };
        /// Facebook leaves `Waiting` in a token, profile, friend list or invitation that went well.
        enum class Result { Waiting = -1, Done = 0, Failed = 1, Cancelled = 2 };
        enum class ErrorType {
            None = 0,
            Unknown = 1,
            Unreadable = 2,
            NetworkDown = 3,
            Internal = 4,
            TimedOut = 5,
            Server = 6,
            AuthCancelled = 7
        };
        using Callback = std::function<void(Action*)>;

        Action(Type type, Callback callback) : type(type), callback(std::move(callback)) {}
        static Action* create(Type type, Callback callback = {});

        void call();
        bool hasCallback() const { return static_cast<bool>(callback); }
        bool succeeded() const { return result == Result::Done; }
        std::string getAttribute(const std::string& key, const std::string& fallback = {}) const;
        bool hasAttribute(const std::string& key) const;

        unsigned id = 0; ///< 0 until it is invoked.
        Type type;
        Callback callback;
        Result result = Result::Waiting;
        std::string data;
        ErrorType errorType = ErrorType::None;
        std::string error;
        int errorCode = 0; ///< The provider's own.
        void* context = nullptr;
    };

    class UserAction final : public Action {
    public:
        using Action::Action;
        static UserAction* create(Type type, Callback callback);

        std::vector<User> users;
    };

    class MessageAction final : public Action {
    public:
        using Action::Action;
        static MessageAction* create(Callback callback);

        std::vector<AppMessage> messages;
        /// The server's reply listed the whole mailbox. A reply that could not be read lists nothing, and
        /// says nothing of what the server still holds.
        bool whole = false;
    };

    class ShareAction final : public Action {
    public:
        using Action::Action;
        static ShareAction* create(Type type, Callback callback);

        void setTitle(const std::string& text);
        void setDescription(const std::string& text);
        void setURLPicture(const std::string& url);
        std::string getTitle() const;
        std::string getURLPicture() const;

        std::vector<std::string> recipients;
        std::map<std::string, std::string> parameters;
    };

    class ItemAction final : public Action {
    public:
        using Action::Action;

        std::vector<Item> items;
    };

    /// A provider. It answers an action at most once, now or later, by filling it in and passing it to
    /// `onInvoked`, and leaves alone one that it cannot handle.
    class Delegate : public util::attribute_set {
    public:
        Delegate(std::string name, std::string shortName, bool autoLogin = false)
            : name(std::move(name)), shortName(std::move(shortName)), autoLogin(autoLogin) {}
        virtual ~Delegate() = default;

        virtual bool isAppInstalled() { return true; }
        virtual bool isLogined() const { return false; }
        virtual bool canRestoreLoginStateInSync() const { return true; }
        virtual bool shouldShowCustomUIForAction(Action*) const { return false; }
        virtual bool isSupported(Action::Type type) const = 0;
        virtual void invoke(Action* action) = 0;

        const std::string name;
        const std::string shortName; ///< What the game server knows the provider by.
        const bool autoLogin;        ///< The game logs in by itself when it boots.
    };

    static Partner* instance();

    void addDelegate(Delegate* delegate);
    Delegate* getDelegate(const std::string& name) const;
    /// The provider of actions that name none; may be null. `SDK::setDelegate` sets it and tells Java.
    Delegate* getCurrentDelegate() const { return current; }
    void setCurrentDelegate(Delegate* delegate) { current = delegate; }
    /// Empty without a current provider.
    std::string getDelegateName() const;
    std::string getDelegateShortName() const;

    bool isLogined() const;
    bool isLoginedAndFetchedMe() const;
    bool isSupported(Action::Type type) const;

    /// Gives the action while it waits, null when it has finished. One without a callback never waits.
    Action* invoke(Action* action);
    void onInvoked(Action* action);
    void onInvoked(unsigned id);
    Action* getAction(unsigned id) const;

    void login(bool showUI, Action::Callback callback);
    void logout(Action::Callback callback);
    void getAccessToken(Action::Callback callback);
    void getFriends(Action::Callback callback);
    /// Never calls back: the profile is fetched by invoking a `UserAction` of type `Me`.
    void getMe(const Action::Callback&) {}

    User me; ///< Empty while nobody is known.

private:
    std::map<unsigned, rt::Ref<Action>> pending;
    std::map<std::string, Delegate*> delegates;
    Delegate* current = nullptr;
    unsigned lastId = 0;
    unsigned lastIdBeforeLogout = 0;
};
