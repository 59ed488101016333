#include "engine/social/Partner.h"

Partner* Partner::instance() {
    static auto* partner = new Partner;
    return partner;
}

void Partner::addDelegate(Delegate* delegate) {
    if (delegate) delegates[delegate->name] = delegate;
}

Partner::Delegate* Partner::getDelegate(const std::string& name) const {
    const auto found = delegates.find(name);
    return found == delegates.end() ? nullptr : found->second;
}

std::string Partner::getDelegateName() const {
    return current ? current->name : "";
}

std::string Partner::getDelegateShortName() const {
    return current ? current->shortName : "";
}

bool Partner::isLogined() const {
    return current && current->isLogined();
}

bool Partner::isLoginedAndFetchedMe() const {
    return isLogined() && !me.getId().empty();
}

bool Partner::isSupported(Action::Type type) const {
    return current && current->isSupported(type);
}

Partner::Action* Partner::invoke(Action* action) {
    const rt::Ref<Action> held = action;
    action->id = ++lastId;
    pending[action->id] = action;

    const std::string name = action->get("delegateName");
    Delegate* delegate = name.empty() ? current : getDelegate(name);
    if (delegate) delegate->invoke(action);
    if (!delegate || !action->hasCallback()) onInvoked(action->id);
    return getAction(action->id);
}

void Partner::onInvoked(Action* action) {
    const rt::Ref<Action> held = action;
    if (!action) return;
    // The silent login finishes an action that was never numbered.
    const bool numbered = action->id != 0;
    if (numbered && !pending.erase(action->id)) return;

    const auto* profile = dynamic_cast<UserAction*>(action);
    const bool stale = numbered && action->id <= lastIdBeforeLogout;
    if (action->type == Action::Type::Me && profile && !profile->users.empty() && !stale)
        me = profile->users.front();
    action->call();
}

void Partner::onInvoked(unsigned id) {
    onInvoked(getAction(id));
}

Partner::Action* Partner::getAction(unsigned id) const {
    const auto found = pending.find(id);
    return found == pending.end() ? nullptr : found->second.get();
}

void Partner::login(bool showUI, Action::Callback callback) {
    Action* action = UserAction::create(Action::Type::Login, std::move(callback));
    if (!showUI && current && current->canRestoreLoginStateInSync()) {
        action->result = current->isLogined() ? Action::Result::Done : Action::Result::Cancelled;
        onInvoked(action);
        return;
    }
    action->set("showLoginUI", showUI ? "1" : "0");
    invoke(action);
}

void Partner::logout(Action::Callback callback) {
    lastIdBeforeLogout = lastId;
    invoke(Action::create(Action::Type::Logout, std::move(callback)));
    me = {};
}

void Partner::getAccessToken(Action::Callback callback) {
    invoke(Action::create(Action::Type::AccessToken, std::move(callback)));
}

void Partner::getFriends(Action::Callback callback) {
    invoke(UserAction::create(Action::Type::Friends, std::move(callback)));
}

// User.

std::string Partner::User::getId() const {
    return get("id");
}

std::string Partner::User::getName() const {
    return get("name");
}

std::string Partner::User::getPhoto() const {
    return get("photo");
}

bool Partner::User::hasTheApp() const {
    return get("hasTheApp") == "1";
}

void Partner::User::setName(const std::string& first, const std::string& last) {
    const char* space = first.empty() || last.empty() ? "" : " ";
    set("firstName", first).set("lastName", last).set("name", first + space + last);
}

// Actions.

Partner::Action* Partner::Action::create(Type type, Callback callback) {
    return rt::make<Action>(type, std::move(callback));
}

void Partner::Action::call() {
    if (callback) callback(this);
}

std::string Partner::Action::getAttribute(const std::string& key, const std::string& fallback) const {
    return get(key, fallback);
}

bool Partner::Action::hasAttribute(const std::string& key) const {
    return has(key);
}

Partner::UserAction* Partner::UserAction::create(Type type, Callback callback) {
    return rt::make<UserAction>(type, std::move(callback));
}

Partner::MessageAction* Partner::MessageAction::create(Callback callback) {
    return rt::make<MessageAction>(Type::GetMessages, std::move(callback));
}

Partner::ShareAction* Partner::ShareAction::create(Type type, Callback callback) {
    return rt::make<ShareAction>(type, std::move(callback));
}

void Partner::ShareAction::setTitle(const std::string& text) {
    set("title", text);
}

void Partner::ShareAction::setDescription(const std::string& text) {
    set("description", text);
}

void Partner::ShareAction::setURLPicture(const std::string& url) {
    set("mediaURL", url);
}

std::string Partner::ShareAction::getTitle() const {
    return get("title");
}

std::string Partner::ShareAction::getURLPicture() const {
    return get("mediaURL");
}
