/*
 * Turns a share into JSON for Java, and Java's answers into results on the action.
 * Tango_readAnswer() settles unreadable text and error codes itself and leaves a good answer to
 * readPayload(), which chooses a reader by the action's type. The readers add users or items to
 * the action and return its new result; a missing list gives Failed or Cancelled.
 */
#include "engine/social/TangoJson.h"

#include "engine/util/JsonHelper.h"
#include "runtime/core/Log.h"

namespace social {
namespace {

using Action = Partner::Action;
using Type = Action::Type;
using Result = Action::Result;
using ErrorType = Action::ErrorType;

// 17 gives Internal, for example. A code that is not listed, say 99, matches no row, and
// Tango_readAnswer() then turns an errorType of None into Unknown.
constexpr std::pair<int, ErrorType> errorCodes[] = {
    {12, ErrorType::NetworkDown}, {5, ErrorType::Server},    {32, ErrorType::AuthCancelled},
    {10, ErrorType::Internal},    {17, ErrorType::Internal}, {16, ErrorType::TimedOut},
    {23, ErrorType::TimedOut},    {27, ErrorType::TimedOut}};

constexpr std::pair<const char*, const char*> optionalProfileKeys[] = {
    {"ProfileStatus", "status"}, {"Gender", "gender"}, {"Birthday", "birthday"}};

JsonHelper::Document pictureEntry(const std::string& url) {
    JsonHelper::Document entry;
    entry.setValue("url", url);
    // The extension may stand anywhere in the address, so "a.png?size=2" still counts as a PNG.
    // With neither extension `mime` is left out.
    if (url.find(".png") != url.npos)
        entry.setValue("mime", "image/png");
    else if (url.find(".jpg") != url.npos)
        entry.setValue("mime", "image/jpeg");
    return entry;
}

void addUser(Action& action, JsonView profile) {
    // Users are kept only by a UserAction; for another kind of action the profile is dropped and
    // the result is unaffected.
    if (auto* people = dynamic_cast<Partner::UserAction*>(&action)) people->users.push_back(toUser(profile));
}

Result readProfile(JsonView root, Action& action) {
    if (!root.has("Profile")) {
        action.error += "Tango.onSDKCallback() Not contains Profile\n";
        return Result::Cancelled;
    }
    // An empty list is still Done, just without a user; of several profiles only the first is
    // taken.
    if (const auto profiles = root["Profile"].elements(); !profiles.empty())
        addUser(action, profiles.front());
    return Result::Done;
}

Result readFriends(JsonView root, Action& action) {
    if (!root.has("Friends")) {
        action.error += "Tango.onSDKCallback() Not contains Friends\n";
        return Result::Failed;
    }
    for (const JsonView profile : root["Friends"].elements()) addUser(action, profile);
    return Result::Done;
}

Result readPossessions(JsonView root, Action& action) {
    if (!root.has("Possessions")) return Result::Failed;
    auto* stored = dynamic_cast<Partner::ItemAction*>(&action);
    if (!stored) return Result::Done;
    for (const JsonView json : root["Possessions"].elements()) {
        Partner::Item& item = stored->items.emplace_back();
        item.set("id", json["ItemId"].asString()).set("value", json["Value"].asString());
        item.set("version", json["Version"].asString());
        if (json.has("LastModified")) item.set("lastModified", json["LastModified"].asString());
    }
    return Result::Done;
}

Result readPayload(JsonView root, Action& action) {
    switch (action.type) {
    case Type::None:
    case Type::Logout:
    case Type::SetItems: return Result::Cancelled;
    case Type::AccessToken: action.data = root["Token"].asString(); return Result::Done;
    case Type::Login: return root.has("AccountId") ? Result::Done : Result::Cancelled;
    case Type::Me: return readProfile(root, action);
    case Type::Friends: return readFriends(root, action);
    case Type::Invite:
    case Type::Feed: return Result::Done;
    case Type::GetItems: return readPossessions(root, action);
    // Request ends up here: a good answer leaves it Waiting, for the mail server to finish.
    default: return Result::Waiting;
    }
}

void fail(Action& action, const std::string& answer) {
    action.result = Result::Failed;
    action.data = answer;
}

} // namespace

Partner::User toUser(JsonView profile) {
    Partner::User user;
    if (!profile.isObject()) return user;
    user.set("id", profile["AccountId"].asString());
    user.setName(profile["FirstName"].asString(), profile["LastName"].asString());
    user.set("photo", profile["ProfilePhotoUrl"].asString());
    user.set("photoSource", profile["ProfilePhotoSource"].asString());
    // Set only when Java reports it, so a missing "hasTheApp" means unknown, while "0" means not
    // installed.
    if (profile.has("AppInstalled")) user.set("hasTheApp", profile["AppInstalled"].asBool() ? "1" : "0");
    for (const auto& [member, key] : optionalProfileKeys)
        if (profile.has(member)) user.set(key, profile[member].asString());
    return user;
}

std::string Tango_writeShare(const Partner::ShareAction& action) {
    // The two flags are independent. Two recipients and no parameters give "chat_from_user"
    // without an intent; no recipients but some parameters give "my_feed" with the intent "gift".
    const bool toFriends = !action.recipients.empty();
    const bool isGift = !action.parameters.empty();

    JsonHelper::Document share;
    if (toFriends) share.setValue("recipients", action.recipients);
    if (isGift) share.setValue("parameters", action.parameters);
    share.setValue("link_text", action.get("linkText"));
    share.setValue("caption_text", action.getTitle() + "\n" + action.get("description"));
    share.setValue("notification_text", action.getTitle());
    share.setValue("display_target", toFriends ? "chat_from_user" : "my_feed");
    if (isGift) share.setValue("intent", "gift");

    if (const std::string picture = action.getURLPicture(); !picture.empty()) {
        const std::string thumbnail = action.get("thumbnail");
        JsonHelper::Document attachment;
        attachment.setValue("main", pictureEntry(picture));
        // Without a thumbnail the main picture serves as both. With no picture the attachment is
        // left out, even if a thumbnail is set.
        attachment.setValue("thumbnail", pictureEntry(thumbnail.empty() ? picture : thumbnail));
        share.setValue("attachment", attachment);
    }
    return share.toString();
}

// Unreadable text and error codes make the action Failed whatever its result was, and keep the raw
// answer in `data`. A payload is read only while the action is Waiting, so a late good answer
// cannot overwrite a settled result.
void Tango_readAnswer(const std::string& json, Action& action) {
    JsonHelper::Document answer;
    if (!answer.parse(json)) {
        rt::log("Tango.onSDKCallback(index=%u) json parse error. %s", action.id, answer.getParseError());
        fail(action, json);
        action.errorType = ErrorType::Unreadable;
        action.error += answer.getParseError();
    } else if (answer["error_code"].isNumber()) {
        fail(action, json);
        action.errorCode = answer["error_code"].asInt();
        for (const auto& [code, errorType] : errorCodes)
            if (code == action.errorCode) action.errorType = errorType;
    } else if (action.result == Result::Waiting) {
        action.result = readPayload(answer.view(), action);
    }
    // Also catches failures that came without a code, such as a Friends answer that lacks
    // "Friends".
    if (action.result == Result::Failed && action.errorType == ErrorType::None)
        action.errorType = ErrorType::Unknown;
}

void Tango_onActivityResult(const std::string& json) {
    JsonHelper::Document note;
    if (!note.parse(json)) return rt::log("Tango::onAppOpen() json parse error. %s", json.c_str());
    // Only the type is looked at: "gift" and "share" pass silently, anything else is logged. No
    // shared state of this code is touched, so no lock is needed.
    const std::string type = note["type"].asString();
    if (type != "gift" && type != "share")
        rt::log("Tango::onAppOpen() type(%s) not supported.", type.c_str());
}

} // namespace social
