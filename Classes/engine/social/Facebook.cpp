#include "engine/social/Facebook.h"

#include "Config.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformJni.h"
#include "engine/social/AppMessageJson.h"
#include "engine/social/SelfServer.h"
#include "engine/util/RapidJSON.h"
#include "engine/util/StringUtil.h"
#include "runtime/core/Log.h"

namespace social {
namespace {

using Action = Partner::Action;
using Type = Action::Type;
using Result = Action::Result;
using ErrorType = Action::ErrorType;

constexpr const char* Facebook_JavaClassName = "com/brimloft/sdk/Facebook";
/// Java's answer to a dialog with this id matches no action.
constexpr unsigned noAction = 0;

struct GraphQuery {
    std::string_view key;
    const char* path;
    const char* fields;
};

constexpr GraphQuery graphQueries[] = {
    {"me", "me", "id,name,first_name,last_name,link,gender,"},
    {"friends", "me/friends", "id,name,first_name,last_name,gender,"},
    {"friends_all", "me/taggable_friends", "id,name,first_name,last_name,"}};

GraphQuery graphQuery(std::string_view key) {
    for (const GraphQuery& query : graphQueries)
        if (query.key == key) return query;
    return {key, "", ""};
}

void Facebook_Request(const std::string& path, const char* method, const std::string& parameters,
                      const Action& action) {
    Platform::callJava<std::string>(Facebook_JavaClassName, "Request", path, method, parameters, action.id);
}

void Facebook_ShowDialog(const JsonHelper::Document& dialog, const Action& action, bool withAnswer) {
    Platform::callJava(Facebook_JavaClassName, "ShowDialog", dialog.toString(),
                       withAnswer ? action.id : noAction);
}

bool isShare(Action* action) {
    return dynamic_cast<Partner::ShareAction*>(action) != nullptr;
}

ErrorType errorTypeOf(const std::string& text) {
    if (text == "error_network" || text.find("UnknownHostException") != text.npos)
        return ErrorType::NetworkDown;
    if (text == "error_server") return ErrorType::Server;
    if (text == "error_auth") return ErrorType::Internal;
    return ErrorType::Unknown;
}

void Facebook_handleError(const std::string& text, Action& action) {
    action.result = Result::Failed;
    action.error = text;
    action.errorType = errorTypeOf(text);
}

Partner::User parseUser(JsonView json) {
    Partner::User user;
    for (const char* key : {"id", "name", "username"})
        user.set(key, json[key].isString() ? json[key].asString() : "");
    if (const JsonView url = json["picture"]["data"]["url"]; url.isString())
        user.set("photo", url.asString());
    return user;
}

void readLogin(const std::string& answer, Action& action) {
    if (answer == "opened")
        action.result = Result::Done;
    else if (answer == "cancelled")
        action.result = Result::Cancelled;
    else
        Facebook_handleError(answer, action);
}

void readUsers(JsonView root, Partner::UserAction& action) {
    if (action.type == Type::Me) action.users.push_back(parseUser(root));
    if (action.type != Type::Friends) return;
    // The graph lists only the friends who play.
    for (const JsonView person : (root.isArray() ? root : root["data"]).elements())
        action.users.emplace_back(parseUser(person)).set("hasTheApp", "1");
}

void readMessages(JsonView root, Partner::MessageAction& action) {
    action.result = Result::Done;
    action.data = root["data"].asString();
    for (const JsonView message : root["data"].elements())
        JsonHelper::json_to_value(message, action.messages.emplace_back());
}

void readAnswer(const std::string& answer, Action& action) {
    JsonHelper::Document json;
    if (!json.parse(answer)) {
        rt::log("Facebook.processJSONCallback(index=%u) json parse error. %s", action.id,
                json.getParseError());
        action.result = Result::Failed;
        action.error = json.getParseError();
        action.errorType = ErrorType::Unreadable;
        return;
    }
    const JsonView root = json.view();
    if (root.has("error"))
        Facebook_handleError(root["error"].asString(), action);
    else if (auto* people = dynamic_cast<Partner::UserAction*>(&action))
        readUsers(root, *people);
    else if (auto* mail = dynamic_cast<Partner::MessageAction*>(&action))
        readMessages(root, *mail);
    else if (action.type == Type::Feed || action.type == Type::Request)
        // A dialog that says false has still answered.
        action.result = !root.isBool() && RapidJSON::empty(root) ? Result::Cancelled : Result::Done;
}

} // namespace

Facebook* Facebook::instance() {
    static auto* facebook = new Facebook;
    return facebook;
}

void Facebook::init(const std::string& appId, const std::string&, const std::string& permissions) {
    Platform::callJava(Facebook_JavaClassName, "Init", appId,
                       permissions.empty() ? ReadPermissions : permissions);
}

bool Facebook::isLogined() const {
    return Platform::callJava<bool>(Facebook_JavaClassName, "IsLogined");
}

std::string Facebook::getAccessToken() const {
    return Platform::callJava<std::string>(Facebook_JavaClassName, "GetAccessToken");
}

std::string Facebook::getAccessMethod() const {
    const LuaVal& access = Config::at("sdk.partner.facebook.access");
    return access.isString() ? access.getString() : "app";
}

bool Facebook::isSupported(Type type) const {
    return type != Type::Invite && type != Type::GetItems && type != Type::SetItems;
}

void Facebook::invoke(Action* action) {
    switch (action->type) {
    case Type::AccessToken: action->data = getAccessToken(); return Partner::instance()->onInvoked(action);
    case Type::Login: return login(action);
    case Type::Logout: return logout(action);
    case Type::Me: return getMe(action);
    case Type::Friends: return getFriends(action);
    case Type::GetMessages:
    case Type::DeleteMessage: return SelfServer::instance()->invoke(action);
    case Type::Invite: return showDialog(action, true);
    case Type::Feed: return postFeed(action);
    case Type::Request:
        if (!action->has("noInbox")) SelfServer::instance()->invoke(action);
        return showDialog(action, false);
    case Type::OpenURL:
        action->result =
            shouldAppOpenURL(action->get("url"), action->get("sourceApp")) ? Result::Done : Result::Cancelled;
        return Partner::instance()->onInvoked(action);
    case Type::AppBecomeActive: return onAppBecomeActive();
    default: return;
    }
}

void Facebook::login(Action* action) {
    Platform::callJava(Facebook_JavaClassName, "Login", action->id);
}

void Facebook::logout(Action* action) {
    if (isLogined()) Platform::callJava(Facebook_JavaClassName, "Logout", action->id);
    Partner::instance()->onInvoked(action);
}

void Facebook::getMe(Action* action) {
    requestFields("me", action);
}

void Facebook::getFriends(Action* action) {
    requestFields("friends", action);
}

void Facebook::requestFields(const std::string& key, Action* action) {
    const Platform::TextMap parameters{{"fields", getGraphFieldsFor(key, false)}};
    Facebook_Request(graphQuery(key).path, "", Platform::toJSON(parameters), *action);
}

std::string Facebook::getGraphFieldsFor(const std::string& key, bool withPath) const {
    const std::string picture =
        rt::format("picture.width(%d).height(%d).type(small)", pictureSize, pictureSize);
    if (key == "picture") return picture;
    const GraphQuery query = graphQuery(key);
    return (withPath ? rt::format("%s?fields=", query.path) : "") + query.fields + picture;
}

void Facebook::requestGraph(const std::string& path, Action* action) {
    if (!RT_ASSERT(isShare(action), "Facebook::requestGraph() argument must be ShareAction.")) return;
    Facebook_Request(path, "", Platform::toJSON(action->attributes), *action);
}

void Facebook::deleteObject(Action* action) {
    if (!RT_ASSERT(isShare(action), "Facebook::deleteObject() argument must be ShareAction.")) return;
    Facebook_Request(action->get("id"), "delete", "", *action);
}

void Facebook::postFeed(Action* action) {
    JsonHelper::Document dialog;
    dialog.setValue("method", "feed").setValue("link", action->get("url"));
    dialog.setValue("name", action->get("title")).setValue("caption", action->get("name"));
    dialog.setValue("description", action->get("description")).setValue("picture", action->get("mediaURL"));
    Facebook_ShowDialog(dialog, *action, true);
}

void Facebook::showDialog(Action* action, bool withAnswer) {
    JsonHelper::Document dialog;
    dialog.setValue("method", "apprequests");
    const auto* share = dynamic_cast<Partner::ShareAction*>(action);
    if (!share)
        rt::log("Facebook::showDialog() argument must be ShareAction.");
    else if (!share->recipients.empty())
        dialog.setValue("to", util::join(share->recipients, ","));
    dialog.setValue("title", action->get("title")).setValue("message", action->get("description"));
    dialog.setValue("data", action->get("data"));
    Facebook_ShowDialog(dialog, *action, withAnswer);
}

void Facebook::processJSONCallback(unsigned actionId, const std::string& answer) {
    Action* action = Partner::instance()->getAction(actionId);
    if (!action) return;
    if (action->type == Type::Login)
        readLogin(answer, *action);
    else
        readAnswer(answer, *action);
    Partner::instance()->onInvoked(action);
}

} // namespace social

extern "C" JNIEXPORT void JNICALL Java_com_brimloft_sdk_Facebook_NativeCallback(JNIEnv*, jclass,
                                                                                jint actionId,
                                                                                jstring answer) {
    social::Facebook::instance()->processJSONCallback(static_cast<unsigned>(actionId),
                                                      Platform::toString(answer));
}
