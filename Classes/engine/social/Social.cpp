/*
 * Runs the player's session with the social partner, from login through the fetches that follow it
 * to logout, and holds actions back until there is a login. A successful login asks for the token,
 * the player and the friends at once; their answers all lead to fireEventAfterFetched, which waits
 * until what it needs has come and then reports to the application and fires an event. fetchStatus
 * records how far each item has got and keeps a fetch from being started twice. logout wipes that
 * state and starts a new session number, by which untilLogout tells late answers from current
 * ones.
 */
#include "engine/social/Social.h"

#include "engine/app/Application.h"
#include "engine/app/NetProtocol.h"
#include "engine/platform/BrimloftHelper.h"
#include "engine/platform/Platform.h"

#include <algorithm>

namespace {

using Action = Partner::Action;

const char* Social_errorKeyForType(Action::Type type, Action::ErrorType errorType) {
    using enum Action::ErrorType;
    switch (errorType) {
    case None: return nullptr;
    case NetworkDown: return type == Action::Type::Login ? "Social_networkDown_login" : "Social_networkDown";
    case Internal: return "Social_internalError";
    case TimedOut: return "Social_operationTimeout";
    case Server: return "Social_serverError";
    case AuthCancelled: return "Social_authCancelled";
    default: return "Social_unknowError";
    }
}

Social::Event eventAbout(AppEvent::Type type, Action* action) {
    Social::Event event(type);
    event.action = action;
    return event;
}

Social::Event loginStateEvent(const char* status, Action* action = nullptr) {
    Social::Event event = eventAbout(AppEvent::SocialLoginState, action);
    event.attr("partner", Partner::instance()->getDelegateName()).attr("status", status);
    return event;
}

} // namespace

Social* Social::shared() {
    static auto* social = new Social;
    return social;
}

// The login.

void Social::login(bool showUI, LoginCallback callback) {
    // A player who is logged in already takes the same path with a null action. The token is then
    // asked for anew, while the player and friends are not fetched again if their fetch has begun
    // or ended.
    if (Partner::instance()->isLogined()) return onLoginAnswer(nullptr, showUI, callback);
    fetchStatus[FetchItems::Login] = FetchStatus::Fetching;
    Partner::instance()->login(showUI,
                               [=, this](Action* action) { onLoginAnswer(action, showUI, callback); });
}

void Social::onLoginAnswer(Action* action, bool showUI, const LoginCallback& callback) {
    const bool logined = Partner::instance()->isLogined();
    // Must be set before the fetches below, since fetchMe and fetchFriends do nothing unless Login
    // is Fetched.
    fetchStatus[FetchItems::Login] = logined ? FetchStatus::Fetched : FetchStatus::NotFetched;
    if (logined) {
        explicitLogin = true;
        fetchToken();
        fetchMe();
        fetchFriends({});
    }

    Event event = loginStateEvent("login", action);
    event.attr("logined", logined ? "1" : "0").attr("showUI", showUI ? "1" : "0");
    if (!logined && action) {
        if (action->errorCode != 0) event.attr("code", action->errorCode);
        // The key goes along only when the login was shown, so a silent attempt that fails reports
        // "logined" as 0 without a text for the player.
        if (const char* key = errorKeyForType(action); key && showUI) event.attr("key", key);
    }
    AppEvent::fire(event);
    Application::shared()->onLoginResult(logined);
    if (callback) callback(logined, action);
}

void Social::fetchToken() {
    // Set before the call, so that an answer given during it still clears the flag.
    awaitingToken = true;
    Partner::instance()->getAccessToken(untilLogout([this](Action* action) {
        // A failed action's data is the provider's complaint, which is no token.
        NetProtocol::setSocialToken(action->result == Action::Result::Failed ? "" : action->data);
        awaitingToken = false;
        // The player and friends may have come first and been held back for the token; this lets
        // their report go. Once the report has been accepted, a later token sets off no further
        // event.
        if (getFetchStatus(FetchItems::Reported) == FetchStatus::NotFetched) fireEventAfterFetched();
    }));
}

void Social::logout(bool) {
    if (!Partner::instance()->isLogined()) return;
    // Raised before the partner logs out, so that an answer arriving during that call already
    // counts as belonging to the old session.
    ++logouts;
    rationedUnderWay.clear();
    NetProtocol::onLogout();
    NetProtocol::setSocialToken("");
    Partner::instance()->logout({});
    fetchStatus.clear();
    messages.clear();
    deletedIds.clear();
    friends.clear();
    AppEvent::fire(loginStateEvent("logout"));
}

// The wrapper remembers the value of logouts at the time of asking. Wrapped at 2 and answered
// after a logout has made it 3, the answer is dropped and the inner callback never runs, so
// nothing may depend on it being called.
Social::Callback Social::untilLogout(Callback answer) {
    return [this, session = logouts, answer](Action* action) {
        if (session == logouts) answer(action);
    };
}

bool Social::isLogined(bool requireMe) const {
    return requireMe ? Partner::instance()->isLoginedAndFetchedMe() : Partner::instance()->isLogined();
}

// The player and the friends.

const Partner::User& Social::getMe() const {
    return Partner::instance()->me;
}

// The reference points into the friends list, so it must not be kept across a new friends answer
// or a logout.
const Partner::User& Social::getFriend(const std::string& id) const {
    static const auto& s_invalidUser = *new Partner::User;
    const auto found = std::ranges::find(friends, id, &Partner::User::getId);
    return found == friends.end() ? s_invalidUser : *found;
}

Social::Ids Social::getFriendIds() const {
    Ids ids;
    for (const Partner::User& person : friends) ids.push_back(person.getId());
    return ids;
}

Social::FetchStatus Social::getFetchStatus(FetchItems item) const {
    const auto found = fetchStatus.find(item);
    return found == fetchStatus.end() ? FetchStatus::NotFetched : found->second;
}

void Social::fetchMe() {
    if (getFetchStatus(FetchItems::Login) != FetchStatus::Fetched) return;
    if (getFetchStatus(FetchItems::Me) != FetchStatus::NotFetched) return;
    fetchStatus[FetchItems::Me] = FetchStatus::Fetching;
    const Callback onAnswer = untilLogout([this](Action*) {
        // Marked Fetched whatever the outcome; fireEventAfterFetched deals with a player who has
        // no id.
        fetchStatus[FetchItems::Me] = FetchStatus::Fetched;
        fireEventAfterFetched();
    });
    Partner::instance()->invoke(Partner::UserAction::create(Action::Type::Me, onAnswer));
}

void Social::fetchFriends(FriendsCallback callback) {
    if (getFetchStatus(FetchItems::Login) != FetchStatus::Fetched) {
        if (callback) callback(friends, FetchStatus::NotLogined);
    } else if (getFetchStatus(FetchItems::Friends) != FetchStatus::NotFetched) {
        // During a refetch the old friends are still held, so a caller gets them at once as
        // Fetched and does not hear of the new list.
        if (callback) callback(friends, friends.empty() ? FetchStatus::Fetching : FetchStatus::Fetched);
    } else {
        fetchStatus[FetchItems::Friends] = FetchStatus::Fetching;
        Partner::instance()->getFriends(
            untilLogout([=, this](Action* action) { onFriendsAnswer(action, callback); }));
    }
}

void Social::onFriendsAnswer(Action* action, const FriendsCallback& callback) {
    fetchStatus[FetchItems::Friends] = FetchStatus::Fetched;
    const auto* people = dynamic_cast<Partner::UserAction*>(action);
    // An answer that is not a UserAction, null included, empties the list instead of leaving the
    // old friends in it.
    friends = people ? people->users : Users{};
    fireEventAfterFetched();
    if (callback) callback(friends, FetchStatus::Fetched);
}

void Social::refetchFriends(FriendsCallback callback) {
    // Only a finished fetch is reset. One still under way is left alone, so two never overlap.
    if (getFetchStatus(FetchItems::Friends) == FetchStatus::Fetched)
        fetchStatus[FetchItems::Friends] = FetchStatus::NotFetched;
    fetchFriends(std::move(callback));
}

void Social::fireEventAfterFetched() {
    if (getFetchStatus(FetchItems::Me) != FetchStatus::Fetched) return;
    if (getFetchStatus(FetchItems::Friends) != FetchStatus::Fetched) return;

    // The report sets off the game-server login, which carries the token.
    const bool unreported = getFetchStatus(FetchItems::Reported) == FetchStatus::NotFetched;
    if (unreported && awaitingToken) return;

    const Partner::User me = getMe();
    // When the application returns false, Reported stays NotFetched and the next answer, such as
    // that of a friends refetch, tries again.
    if (unreported && Application::shared()->onGetMeAndFriends(me, friends))
        fetchStatus[FetchItems::Reported] = FetchStatus::Fetched;

    Event event = loginStateEvent("fetched");
    event.attr("id", me.getId()).attr("name", me.getName()).attr("picture", me.getPhoto());
    event.attr("autoLogin", explicitLogin ? "0" : "1");
    // The partner counted as logged in, but no player came of it. The session is undone and the
    // event goes out as a failed login, after the event that logout fires itself.
    if (me.getId().empty()) {
        logout();
        event.attr("key", "Social_networkDown_login").attr("status", "login").attr("logined", "0");
    }
    AppEvent::fire(event);
}

// Actions that need a login.

bool Social::fireLoginEventWithAction(Action* action) {
    // Being offline answers false just as being logged in does, so false is no proof of a login;
    // invokeOnLogined checks isLogined for itself and sends nothing on the strength of this
    // result.
    if (!Platform::isInternetAvailiable()) {
        AppEvent::fire(AppEvent(AppEvent::SocialNetworkDown).attr("key", "Social_networkDown_cannotPost"));
        return false;
    }
    if (isLogined(true)) return false;
    setActionToLogin(action, true);
    AppEvent::fire(eventAbout(AppEvent::SocialLoginNeeded, action));
    return true;
}

void Social::setActionToLogin(Action* action, bool) {
    loginAction = action;
}

void Social::invokeOnLogined(Action* action) {
    if (!isLogined(true)) {
        fireLoginEventWithAction(action);
        return;
    }
    // Only feed posts show progress; onActionCallback fires the matching "ended".
    if (action->type == Action::Type::Feed)
        AppEvent::fire(eventAbout(AppEvent::SocialProgress, action).attr("state", "began"));
    Partner::instance()->invoke(action);
}

void Social::onActionCallback(Action* action, const Callback& callback) {
    const char* key = errorKeyForType(action);
    if (action->type == Action::Type::Feed) {
        Event ended = eventAbout(AppEvent::SocialProgress, action);
        // A feed post's callback travels with the event and is left to the listener; calling it
        // here as well would run it twice.
        ended.callback = callback;
        AppEvent::fire(ended.attr("state", "ended").attr("error", key ? key : ""));
    } else if (callback) {
        callback(action);
    }
    if (!key) return;

    Event failed = eventAbout(AppEvent::SocialFailed, action);
    if (action->errorCode != 0) failed.attr("code", action->errorCode);
    AppEvent::fire(failed.attr("key", key));
}

const char* Social::errorKeyForType(const Action* action) {
    return action ? Social_errorKeyForType(action->type, action->errorType) : nullptr;
}

// The platform's hooks.

void Social::appBecomeActive() {
    BrimloftHelper::instance()->onAppDidActive();
    if (Partner::instance()->isSupported(Action::Type::AppBecomeActive))
        Partner::instance()->invoke(Action::create(Action::Type::AppBecomeActive));
}

bool Social::shouldOpenURL(const std::string& url, const std::string& sourceApp, void* context) {
    // With a callback the action waits for its provider; the answer is read from the action itself.
    const rt::Ref<Action> action = Action::create(Action::Type::OpenURL, [](Action*) {});
    action->context = context;
    action->set("url", url).set("sourceApp", sourceApp);
    Partner::instance()->invoke(action);
    // Read straight after invoke, so only what the partner did during that call is seen. The Ref
    // keeps the action alive until then.
    return action->succeeded();
}
