#pragma once

#include "engine/app/AppEvent.h"
#include "engine/social/Partner.h"
#include "runtime/core/Geometry.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

/// The game's social life on top of `Partner`: the login, friends, requests, feed posts and mail. It tells
/// the rest of the game what happens through the social events. Every callback may be empty. Main thread
/// only.
class Social final {
public:
    enum class FetchItems { Login = 0, Me = 1, Friends = 2, Mail = 3, Reported = 4 };
    enum class FetchStatus { NotFetched = 0, NotLogined = 1, Fetched = 2, Fetching = 3 };

    using Ids = std::vector<std::string>;
    using Users = std::vector<Partner::User>;
    using Parameters = std::map<std::string, std::string>;
    /// A request's callback gets no action when the player chose nobody.
    using Callback = Partner::Action::Callback;
    /// Gets no action when the player was logged in already.
    using LoginCallback = std::function<void(bool logined, Partner::Action*)>;
    using FriendsCallback = std::function<void(const Users&, FetchStatus)>;
    using SelectCallback = std::function<void(bool chosen, const Ids&)>;

    class Event final : public AppEvent {
    public:
        using AppEvent::AppEvent;

        rt::Ref<Partner::Action> action; ///< May be null.
        SelectCallback selectCallback;   ///< The friend picker calls it exactly once.
        Callback callback;               ///< Whoever shows a feed post's end calls it with `action`.
        Ids ids;                         ///< The friends that the picker leaves out.
    };

    struct RequestData {
        std::string title;
        std::string message;
        std::string data; ///< The JSON that the recipient's mailbox reads.
        std::string picture;
        Callback callback;
        Ids recipients; ///< Empty lets the player choose.
        Ids excluded;
        std::string mode = "installed"; ///< Or "notInstalled": which friends the picker offers.
        Partner::Action::Type type = Partner::Action::Type::Request;
    };

    static Social* shared();

    // The login and friends: Social.cpp.
    void login(bool showUI, LoginCallback callback = {});
    void logout(bool = false);
    bool isLogined(bool requireMe) const;
    const Partner::User& getMe() const;
    const Users& getFriends() const { return friends; }
    /// An empty user when there is no such friend.
    const Partner::User& getFriend(const std::string& id) const;
    Ids getFriendIds() const;
    FetchStatus getFetchStatus(FetchItems item) const;
    void fetchMe();
    /// Only the call that starts the fetch waits for it; any other is answered at once with what there is.
    void fetchFriends(FriendsCallback callback);
    void refetchFriends(FriendsCallback callback);
    void fireEventAfterFetched();

    /// True when the caller must stop, because the player is being asked to log in.
    bool fireLoginEventWithAction(Partner::Action* action);
    /// Keeps the action in place of the one before. It is not sent after the login.
    void setActionToLogin(Partner::Action* action, bool discardOld);
    void invokeOnLogined(Partner::Action* action);
    void onActionCallback(Partner::Action* action, const Callback& callback);
    /// The language key of the action's error; null when there is none.
    static const char* errorKeyForType(const Partner::Action* action);

    void appBecomeActive();
    bool shouldOpenURL(const std::string& url, const std::string& sourceApp, void* context);

    // Requests and feed posts: SocialRequests.cpp.
    void request(const std::string& title, const std::string& message, const std::string& data,
                 Callback callback, const std::string& recipient = {}, const std::string& picture = {});
    void request(const RequestData& request);
    void askHeart(const Ids& excluded, Callback callback = {});
    void askHeartResp(const std::string& friendId, Callback callback = {});
    void askHeartThanks(const std::string& friendId, Callback callback = {});
    /// Does nothing when that friend has had a life within a day.
    void sendHeart(const std::string& friendId, Callback callback = {});
    void sendHeartThanks(const std::string& friendId, Callback callback = {});
    void askBlockHelp(int region, const Ids& excluded, Callback callback = {});
    void askBlockResp(const std::string& friendId, int region, Callback callback = {});
    void askBlockThanks(const std::string& friendId, int region, Callback callback = {});
    /// Does nothing when the day's brags are used up.
    void sendBrag(const std::string& friendId, Callback callback = {});
    void sendHeartSuccess(const std::string& friendId);
    void bragSuccess(const std::string& friendId);
    /// Does not call back when the player chooses nobody.
    bool inviteFriends(Callback callback);
    bool inviteFriends(const Ids& ids, Callback callback);

    /// True when the post was started. `tipPoint` is where the player is told of the daily limit.
    bool postFeed(int kind, const Parameters& parameters, bool showDialog, Callback callback,
                  rt::Vec2 tipPoint);
    int getCurrentPartnerTimeLimit() const;
    std::string formatMessage(const std::string& pattern, const Parameters& parameters) const;

    // Mail: SocialMail.cpp.
    const std::vector<AppMessage>& getMessages() const { return messages; }
    /// False when a login is needed.
    bool getAppMessage(Callback callback = {});
    /// These take copies, since they erase the message that the argument may belong to. False when the
    /// message stays, because what it gives cannot be had now. A message is paid once on this device, only
    /// to the player it was sent to, and is deleted once the answer it asks for has left.
    bool applyMessage(AppMessage message);
    bool applyMessage(const std::string& id);
    void deleteMessage(std::string id);
    void deleteObject(std::string id);

private:
    void onLoginAnswer(Partner::Action* action, bool showUI, const LoginCallback& callback);
    void fetchToken();
    void onFriendsAnswer(Partner::Action* action, const FriendsCallback& callback);
    /// Wraps an answer so that it is dropped when the player has logged out since it was asked for.
    Callback untilLogout(Callback answer);
    void onRecipientsChosen(const RequestData& request, bool chosen, const Ids& ids);
    /// A ration counts only once its request is answered, so until then this refuses a second like it.
    bool beginRationed(const std::string& what, Callback& callback);
    void onMailAnswer(Partner::Action* action, const Callback& callback);
    bool isDeleted(const std::string& id) const;
    void sendDelete(const std::string& id);
    /// Sends what a message taken here still owes its sender, then deletes it.
    void settle(const AppMessage& message);
    /// Settles again what was taken here and is still listed.
    void settleTakenAgain();
    /// A list on screen may outlive a switch of player, and each mailbox numbers its own mail.
    bool isForLoadedPlayer(const AppMessage& message) const;
    /// Returns whether there were any.
    bool dropDeleted();
    void forgetDeletedWhenIdle();
    void reportMessages() const;

    Users friends;
    std::vector<AppMessage> messages;
    std::map<FetchItems, FetchStatus> fetchStatus;
    bool explicitLogin = false;
    bool awaitingToken = false;
    unsigned logouts = 0;
    std::set<std::string> rationedUnderWay;
    /// The player's save key and the message id, since each mailbox numbers its own mail.
    using AnswerUnderWay = std::pair<std::string, std::string>;
    std::set<AnswerUnderWay> answersUnderWay;
    /// Hidden until no mail operation is in flight, lest an early answer bring them back. What was taken
    /// stays hidden for longer, in the player's data.
    Ids deletedIds;
    int pendingMailOps = 0;
    rt::Ref<Partner::Action> loginAction;
};
