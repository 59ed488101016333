/*
 * Sends the player's requests, invitations and feed posts. A request pairs two language keys with
 * a short JSON text and passes through send to Social::request, where a friend picker supplies the
 * recipients if none were given. onRecipientsChosen then parts friends who have the game from
 * those who do not, invites the latter, and hands the action for the rest to invokeOnLogined.
 * Lives and brags wrap their callback twice, once to block a second request while the first is out
 * and once to record a success. Feed posts go their own way, with title, text and picture built
 * from patterns.
 */
#include "engine/social/Social.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/DataManagerBase.h"
#include "engine/app/Language.h"
#include "engine/app/UserData.h"
#include "engine/social/RequestTypes.h"
#include "engine/util/EngineUtil.h"
#include "engine/util/JsonHelper.h"
#include "engine/util/StringUtil.h"
#include "game/main/TipsManager.h"

namespace {

using namespace social::request;
using Action = Partner::Action;

constexpr int pointingTip = 1;
constexpr float layoutsTipWidth = -1;

/// What a request says, in the provider's dialog and to the recipient's mailbox.
struct Wording {
    const char* titleKey;
    const char* contentKey;
    std::string json;
};

Language& language() {
    return *Application::shared()->getLanguage();
}

UserData& player() {
    return *Application::shared()->getUserData();
}

// requestJson(AskHelp) carries no "type_A", which marks an opening message. requestJson(Help,
// Thanks, 3) carries "type_A" as "thanks", "blockId" as 3 * 10 = 30 and the name of region 3. The
// step is a string_view so that == compares the text; two const char* would compare addresses.
std::string requestJson(const char* type, std::string_view step = Opening, std::optional<int> region = {}) {
    JsonHelper::Document json;
    json.setValue("type", type);
    if (step == GiftResponse) json.setValue("type_A", step); // This one alone has it second.
    if (region) {
        // The gate goes by its last level, and the region's name by the region: the records of the language
        // document are numbered by region, and a last level may be another region's number.
        json.setValue("blockId", *region * LevelsPerRegion)
            .setValue("blockName", language().getRegionReward(*region).name);
    }
    json.setValue("fb_source", 1);
    if (!step.empty() && step != GiftResponse) json.setValue("type_A", step);
    return json.toString();
}

/// Without recipients the player chooses them.
void send(const Wording& wording, const Social::Ids& recipients, const Social::Ids& excluded,
          Social::Callback callback) {
    // When a login is needed the request is dropped and its callback is not called.
    if (Social::shared()->fireLoginEventWithAction(nullptr)) return;
    Social::shared()->request({.title = language().getValue(wording.titleKey),
                               .message = language().getValue(wording.contentKey),
                               .data = wording.json,
                               .callback = std::move(callback),
                               .recipients = recipients,
                               .excluded = excluded});
}

// An empty id must give an empty list, not a list holding an empty id, because only the empty list
// makes request open the picker.
Social::Ids listOf(const std::string& id) {
    return id.empty() ? Social::Ids{} : Social::Ids{id};
}

void sendTo(const std::string& friendId, const Wording& wording, Social::Callback callback) {
    send(wording, listOf(friendId), {}, std::move(callback));
}

/// Runs `record` before the callback when the request has gone out.
Social::Callback recording(std::function<void()> record, Social::Callback callback) {
    return [=](Action* action) {
        // The action is null when nobody was chosen, and then nothing is recorded. The record
        // comes before the callback, which can therefore rely on it.
        if (action && action->succeeded()) record();
        if (callback) callback(action);
    };
}

void pickFriends(const char* titleKey, const std::string& mode, const Social::Ids& excluded,
                 Social::SelectCallback onChosen) {
    Social::Event event(AppEvent::FriendPicker);
    event.ids = excluded;
    event.selectCallback = std::move(onChosen);
    AppEvent::fire(event.attr("title", titleKey).attr("mode", mode));
}

std::string textOrEmpty(const LuaVal& value) {
    return value.isString() ? value.getString() : "";
}

std::string inSubdir(std::string pictureUrl, const char* subdir) {
    return util::replace(pictureUrl, "{subdir}", subdir);
}

} // namespace

// Requests.

void Social::request(const std::string& title, const std::string& message, const std::string& data,
                     Callback callback, const std::string& recipient, const std::string& picture) {
    request({title, message, data, picture, std::move(callback), listOf(recipient)});
}

void Social::request(const RequestData& request) {
    if (!request.recipients.empty()) return onRecipientsChosen(request, true, request.recipients);
    // The request is captured by copy, since the caller's object may be gone by the time the
    // player has chosen.
    pickFriends("Social_requestDialog_title", request.mode, request.excluded,
                [this, request](bool chosen, const Ids& ids) { onRecipientsChosen(request, chosen, ids); });
}

void Social::onRecipientsChosen(const RequestData& request, bool chosen, const Ids& ids) {
    if (!chosen || ids.empty()) {
        if (request.callback) request.callback(nullptr);
        return;
    }

    Ids recipients;
    Ids toInvite;
    for (const std::string& id : ids) {
        // An invitation accepts everyone, which also ends the recursion: inviteFriends comes back
        // here with type Invite, toInvite stays empty, and no further invitation follows.
        const bool reachable = request.type == Action::Type::Invite || getFriend(id).hasTheApp();
        (reachable ? recipients : toInvite).push_back(id);
    }
    // The callback goes to one of the two sends only. If A has the game and B does not, B is
    // invited without it and the request to A carries it; if B alone was chosen, the invitation
    // carries it.
    if (!toInvite.empty()) inviteFriends(toInvite, recipients.empty() ? request.callback : Callback{});
    if (recipients.empty()) return;

    auto* action =
        Partner::ShareAction::create(request.type, [this, callback = request.callback](Action* answer) {
            onActionCallback(answer, callback);
        });
    action->setTitle(request.title);
    action->setDescription(request.message);
    action->set("data", request.data).set("linkText", language().getValue("Social_linkText"));
    if (!request.picture.empty()) action->setURLPicture(request.picture);
    action->recipients = std::move(recipients);
    invokeOnLogined(action);
}

void Social::askHeart(const Ids& excluded, Callback callback) {
    send({"Social_askHeart_title", "Social_askHeart_content", requestJson(AskHelp)}, {}, excluded, callback);
}

void Social::askHeartResp(const std::string& friendId, Callback callback) {
    const std::string json = requestJson(AskHelp, AskHelpResponse);
    sendTo(friendId, {"Social_askHeartResponse_title", "Social_askHeartResponse_content", json}, callback);
}

void Social::askHeartThanks(const std::string& friendId, Callback callback) {
    const std::string json = requestJson(AskHelp, Thanks);
    sendTo(friendId, {"Social_askHeartThanks_title", "Social_askHeartThanks_content", json}, callback);
}

void Social::sendHeart(const std::string& friendId, Callback callback) {
    // The login check has to come before beginRationed. send would stop at the same check without
    // calling back, and the entry made for this friend would then block further lives until a
    // logout.
    if (fireLoginEventWithAction(nullptr) || !player().isCanSendHeart(friendId)) return;
    if (!beginRationed("heart " + friendId, callback)) return;
    // recording goes around the callback that beginRationed has already wrapped. On success the
    // time is therefore saved first and the entry erased second, which leaves no moment in which
    // another life for the same friend would be let through.
    sendTo(friendId, {"Social_sendHeart_title", "Social_sendHeart_content", requestJson(Gift)},
           recording([this, friendId] { sendHeartSuccess(friendId); }, callback));
}

void Social::sendHeartThanks(const std::string& friendId, Callback callback) {
    const std::string json = requestJson(Gift, GiftResponse);
    sendTo(friendId, {"Social_sendHeartResponse_title", "Social_sendHeartResponse_content", json}, callback);
}

void Social::askBlockHelp(int region, const Ids& excluded, Callback callback) {
    const std::string json = requestJson(Help, Opening, region);
    send({"Social_askBlocker_title", "Social_askBlocker_content", json}, {}, excluded, callback);
}

void Social::askBlockResp(const std::string& friendId, int region, Callback callback) {
    const std::string json = requestJson(Help, HelpResponse, region);
    sendTo(friendId, {"Social_askBlockerResponse_title", "Social_askBlockerResponse_content", json},
           callback);
}

void Social::askBlockThanks(const std::string& friendId, int region, Callback callback) {
    const std::string json = requestJson(Help, Thanks, region);
    sendTo(friendId, {"Social_askBlockerThanks_title", "Social_askdBlockerThanks_content", json}, callback);
}

void Social::sendBrag(const std::string& friendId, Callback callback) {
    if (fireLoginEventWithAction(nullptr) || !player().isCanBrag(friendId)) return;
    // The "brag " prefix keeps this entry apart from a life on its way to the same friend, so
    // neither blocks the other.
    if (!beginRationed("brag " + friendId, callback)) return;
    sendTo(friendId, {"Social_brag_title", "Social_brag_content", requestJson(SendBrag)},
           recording([this, friendId] { bragSuccess(friendId); }, callback));
}

bool Social::beginRationed(const std::string& what, Callback& callback) {
    // insert reports false when the same key is already there: a second tap on friend 42 finds
    // "heart 42" and is refused, while "heart 43" goes through.
    if (!rationedUnderWay.insert(what).second) return false;
    // The caller's callback is replaced in place, so the caller must pass on the new one; with the
    // old one the entry would not be erased. It is erased whether the request succeeded, failed or
    // found no recipient, and before the answer runs, so that the answer may start another.
    callback = [this, what, answer = std::move(callback)](Action* action) {
        rationedUnderWay.erase(what);
        if (answer) answer(action);
    };
    return true;
}

void Social::sendHeartSuccess(const std::string& friendId) {
    player().saveSendHeartTime(friendId);
    // The friend has the life already. Were the time lost to a kill, the player could send another at once,
    // and the friend's thanks would bring a life back for each.
    if (DataManagerBase* manager = Application::shared()->getDataManager()) manager->flush();
}

void Social::bragSuccess(const std::string& friendId) {
    player().saveBragTime(friendId);
}

// Invitations.

bool Social::inviteFriends(Callback callback) {
    pickFriends("Social_inviteDialog_title", "notInstalled", {},
                [this, callback](bool chosen, const Ids& ids) {
                    if (chosen && !ids.empty()) inviteFriends(ids, callback);
                });
    // True says only that the picker was asked for, not that anyone was invited.
    return true;
}

bool Social::inviteFriends(const Ids& ids, Callback callback) {
    if (fireLoginEventWithAction(nullptr)) return false;
    request({.title = language().getValue("Social_invite_title"),
             .message = language().getValue("Social_invite_content"),
             .callback = std::move(callback),
             .recipients = ids,
             .mode = "notInstalled",
             .type = Action::Type::Invite});
    return true;
}

// Feed posts.

bool Social::postFeed(int kind, const Parameters& parameters, bool showDialog, Callback callback,
                      rt::Vec2 tipPoint) {
    if (fireLoginEventWithAction(nullptr)) return false;
    const int limit = getCurrentPartnerTimeLimit();
    // Zero or less means no limit, which covers the -1 that getCurrentPartnerTimeLimit gives as
    // its fallback.
    if (limit > 0 && !player().isCanShare(limit)) {
        TipsManager::shared()->showTips("", language().getValue("Share_timelimit_content"), tipPoint,
                                        pointingTip, layoutsTipWidth);
        return false;
    }
    const FeedInfo feed = language().getFeed(kind);
    // Guards against a record other than the one asked for. Nothing is posted then, and the
    // callback is not called.
    if (feed.id != kind) return false;

    Parameters pictureParameters = parameters;
    // formatMessage turns unknown keys into empty text, so the placeholder is mapped to itself to
    // survive it. inSubdir fills it in twice further down: "{subdir}/a.png" becomes "main/a.png"
    // for the picture and "thumb/a.png" for the thumbnail. A "subdir" among the caller's
    // parameters is overwritten.
    pictureParameters["subdir"] = "{subdir}";
    const std::string picture =
        textOrEmpty(Config::at("share.picUrl")) + formatMessage(feed.pic, pictureParameters);

    auto* action = Partner::ShareAction::create(Action::Type::Feed, [this, callback, limit](Action* answer) {
        onActionCallback(answer, callback);
        // The share is counted only after a success, and only if a limit held when the post was
        // started, since limit is captured by value.
        if (limit > 0 && answer->succeeded()) player().saveShareTime();
    });
    action->setTitle(formatMessage(feed.title, parameters));
    action->setDescription(formatMessage(feed.desc, parameters));
    action->setURLPicture(inSubdir(picture, "main"));
    action->set("thumbnail", inSubdir(picture, "thumb"));
    // The link depends on the partner in use; a setting that is not a string gives an empty one.
    action->set("url", textOrEmpty(Config::at("share.appUrl")[Partner::instance()->getDelegateName()]));
    action->set("name", language().getValue("Game_title"))
        .set("linkText", language().getValue("Social_linkText"));
    action->set("deepLink", rt::format("feed=%d", kind));
    if (!showDialog) action->set("noDialog", "1");
    invokeOnLogined(action);
    return true;
}

int Social::getCurrentPartnerTimeLimit() const {
    return Config::at("share.timeLimit")[Partner::instance()->getDelegateName()].getInt(-1);
}

// The given parameters win, so a caller may replace even "myName"; without one it is the player's
// own name, and any other unknown key vanishes. With friend set to Ann and a player called Bob,
// "{myName} beat {friend}{x}" reads "Bob beat Ann".
std::string Social::formatMessage(const std::string& pattern, const Parameters& parameters) const {
    return EngineUtil::replaceWithBrackets(pattern, [&](const std::string& key) {
        if (const auto given = parameters.find(key); given != parameters.end()) return given->second;
        return key == "myName" ? getMe().getName() : "";
    });
}
