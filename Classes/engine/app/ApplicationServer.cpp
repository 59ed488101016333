#include "engine/app/Application.h"

#include "Config.h"
#include "engine/app/DataManagerBase.h"
#include "engine/app/NetProtocol.h"
#include "engine/app/ServerEvent.h"
#include "engine/app/UserDataJson.h"
#include "engine/app/ftue/FTUEManagerBase.h"
#include "engine/iap/IAP.h"
#include "engine/social/Social.h"
#include "engine/util/EngineUtil.h"
#include "engine/util/Log.h"
#include "game/components/firstgifts/FirstLoginFbHelper.h"

#include <cstring>

namespace {

using Request = std::shared_ptr<JSONRequestData>;
using ReplyHandler = std::function<void(const std::string& reply, ErrorCode error)>;

/// The player whom the data belongs to, while that player is the one signed in; empty otherwise. From a
/// logout until the switch the data is still the last player's, and the social layer may know the next one
/// already: what the data sends then would land on the wrong account, or on none. It waits instead, for a
/// start of game carries all the progress there is.
std::string sender(const UserData& data) {
    const UserData::SocialInfo signedIn{Partner::instance()->getDelegateName(),
                                        DataManagerBase::getFacebookId()};
    return !signedIn.empty() && signedIn == data.getSocialInfo() ? signedIn.id : std::string();
}

Request makeRequest(JSONRequestData::Type type, const std::string& uid) {
    const auto request = std::make_shared<JSONRequestData>(type);
    request->setUID(uid);
    return request;
}

bool holdsTokens(JsonView reply) {
    const auto holds = [&](const char* name) {
        return reply[name].isString() && !reply[name].asString().empty();
    };
    return holds("ttp") && holds("tok");
}

std::string forLog(JSONRequestData& request) {
    return NetProtocol::maskTokens(request.toString());
}

/// Whether somebody else has taken over since the request left. Their data must not get its answer.
bool isForAnotherPlayer(const JSONRequestData& request, const UserData& data) {
    const std::string sender = request.document["uid"].asString();
    // Tokens that outlived a logout would sign the next player's requests, and the server would refuse them
    // all.
    if (request.type == JSONRequestData::Login) return DataManagerBase::getFacebookId() != sender;
    return !data.getId().empty() && data.getId() != sender;
}

/// A failure comes with the empty text. Nothing comes once the application is gone.
void post(Application* application, const Request& request, ReplyHandler handler) {
    // The sender's save, when the data loaded now is theirs.
    UserData::SocialInfo owner = application->getUserData()->getSocialInfo();
    if (owner.id != request->document["uid"].asString()) owner = {};
    const auto onload = [=](const std::string* body, ErrorCode error) {
        if (Application::shared() != application || !application->getDataManager()) return;
        if (error == ErrorCode::Success && isForAnotherPlayer(*request, *application->getUserData())) {
            if (JsonHelper::Document reply;
                request->type == JSONRequestData::GetInfos && body && reply.parse(*body))
                DataManagerBase::countLoginDayOf(owner, reply.view());
            error = ErrorCode::RequestFailed;
        }
        handler(error == ErrorCode::Success && body ? *body : std::string(), error);
    };
    EngineUtil::httpPostRequest(Config::getDataHost(), request->toString(), onload);
}

/// A request signed with the tokens held has failed, and the server may have refused them for good. The next
/// request logs in first. Until then mail goes on with them, for most failures are the network's.
bool tokensInDoubt = false;

/// Whether the tokens that signed the request are still the ones held.
bool signedWithHeldTokens(const JSONRequestData& request) {
    return request.type != JSONRequestData::Login && NetProtocol::wasLogined() &&
           request.document["ttp"].asString() == NetProtocol::getToken("ttp") &&
           request.document["tok"].asString() == NetProtocol::getToken("tok");
}

void send(Application* application, const Request& request) {
    post(application, request, [=](const std::string& reply, ErrorCode error) {
        application->endNetConnect(error == ErrorCode::Success);
        if (error != ErrorCode::Success) {
            // A failure does not tell whether the server has refused the tokens, which would then be refused
            // for the rest of the run. The next request logs in afresh, at the cost of one exchange. This
            // comes before the log line, which writes the request again with the tokens held now.
            if (signedWithHeldTokens(*request)) tokensInDoubt = true;
            Log::e("Application::sendRequest.onload() type=%d error=%d post=%s", request->type,
                   static_cast<int>(error), forLog(*request).c_str());
        }
        application->onHandleResult(reply.c_str(), request.get(), error);
    });
}

void logInAndSend(Application* application, const Request& request) {
    const Request login = makeRequest(JSONRequestData::Login, request->document["uid"].asString());
    post(application, login, [=](const std::string& reply, ErrorCode error) {
        if (JsonHelper::Document tokens; tokens.parse(reply) && holdsTokens(tokens.view())) {
            application->onHandleResult(reply.c_str(), login.get(), error);
            application->startNetConnect();
            send(application, request);
            return;
        }
        if (error == ErrorCode::Success) error = ErrorCode::RequestFailed;
        application->endNetConnect(false);
        application->onHandleResult("", login.get(), error);
        application->onHandleResult("", request.get(), error);
    });
}

void switchIdentity(DataManagerBase& manager, const UserData::SocialInfo& identity) {
    const auto saveAtOnce = [&] { manager.callOnDelayMode(false, [&] { manager.save(); }); };
    UserData& data = manager.getUserData();

    // Once a name is remembered, nothing loads the guest's save again, so goods held for the guest would
    // never be had. They go with the player, whether or not that player has a save here.
    if (data.getSocialInfo().empty())
        IAP::instance()->handOverPurchases(data.getSocialInfo().asSaveKey(), identity.asSaveKey());
    if (data.getSocialInfo().empty() && !DataManagerBase::hasSave(identity)) {
        // The guest's progress goes on under the new name. Its file comes first, so that the remembered
        // identity never points at nothing.
        manager.flush();
        data.setSocialInfo(identity);
        saveAtOnce();
    } else {
        saveAtOnce();
        manager.clear();
        manager.loadWithId(identity);
    }
    manager.saveLastId(identity);
}

} // namespace

bool Application::onGetMeAndFriends(const Partner::User& me, const std::vector<Partner::User>&) {
    const UserData::SocialInfo identity{Partner::instance()->getDelegateName(), me.getId()};
    if (identity.id.empty()) {
        rt::log("Assert failed: me.id is empty. Unknown error");
        return false;
    }
    if (identity != getUserData()->getSocialInfo()) {
        switchIdentity(*dataManager, identity);
        // What the server said was about the one before.
        gameInited = false;
        // A lesson on the screen was shown to the one before. One that this save has had would give its
        // gifts a second time.
        if (FTUEManagerBase* lessons = FTUEManagerBase::shared();
            lessons && getUserData()->isFtueDone(lessons->getCurrentId()))
            lessons->withdrawFtue();
    }
    return sendInitGame();
}

void Application::sendRequest(std::shared_ptr<JSONRequestData> request) {
    saveBeforeSending(*request);
    startNetConnect();
    if ((NetProtocol::wasLogined() && !tokensInDoubt) || request->type == JSONRequestData::Login)
        send(this, request);
    else
        logInAndSend(this, request);
}

void Application::saveBeforeSending(const JSONRequestData& request) {
    if (request.commits() && dataManager) dataManager->saveNow();
}

bool Application::sendInitGame() {
    const UserData& data = *getUserData();
    const std::string uid = sender(data);
    if (uid.empty()) return false;
    const Request request = makeRequest(JSONRequestData::GetInfos, uid);
    getUserData()->forgetHeardPlaces();
    request->document.setValue("coin", data.getCoin())
        .setValue("cash", data.getCash())
        .setValue("chip", data.getTurntableChips())
        .setValue("lvData", data.getAllLevel())
        .setValue("bkData", data.getAllBlockData())
        .setValue("fids", Social::shared()->getFriendIds());
    sendRequest(request);
    FirstLoginFbHelper::getInstance()->onLoginFb();
    return true;
}

void Application::saveLevelScore(unsigned level, const Level& result, bool flag) {
    const std::string uid = sender(*getUserData());
    if (uid.empty()) return;
    const Request request = makeRequest(JSONRequestData::LevelResult, uid);
    request->document.setValue("rt", flag ? 1 : 0)
        .setValue("lv", level)
        .setValue("score", result.score)
        .setValue("stars", result.stars)
        .setValue("max_level", getUserData()->getMaxPlayableLevel())
        .setValue("fids", Social::shared()->getFriendIds());
    sendRequest(request);
}

void Application::syncLevelData() {
    const std::string uid = sender(*getUserData());
    if (uid.empty()) return;
    const Request request = makeRequest(JSONRequestData::SyncLevelData, uid);
    request->document.setValue("lvData", getUserData()->getAllLevel())
        .setValue("bkData", getUserData()->getAllBlockData());
    sendRequest(request);
}

void Application::saveBlock(int region, const std::vector<std::string>& ids) {
    const std::string uid = sender(*getUserData());
    if (uid.empty()) return;
    const Request request = makeRequest(JSONRequestData::MobBlock, uid);
    request->document.setValue("lv", region * LocalServer::LevelsPerRegion).setValue("ids", ids);
    sendRequest(request);
}

void Application::onHandleResult(const char* data, JSONRequestData* request, ErrorCode error) {
    ServerEvent event(request->type, error);
    if (!event.isSuccess())
        Log::e("Application.onHandleResult() error data=%d\nreq=%s",
               data ? static_cast<int>(std::strlen(data)) : 0, forLog(*request).c_str());
    else if (data && !event.data.parse(data))
        Log::w("Application::onHandleResult() json parse error! error=%s data:\n%s",
               event.data.getParseError(), NetProtocol::maskTokens(data).c_str());

    switch (request->type) {
    case JSONRequestData::Login:
        if (!holdsTokens(event.data.view())) break;
        NetProtocol::setServerToken(event.data["ttp"].asString(), event.data["tok"].asString());
        tokensInDoubt = false;
        Social::shared()->getAppMessage();
        break;
    case JSONRequestData::GetInfos:
        // An error object, say, is no more use than a reply that does not parse.
        if (!DataManagerBase::isStartOfGameReply(event.data.view())) event.data.root().SetNull();
        onInitGame(error, data, event.data.root());
        if (!event.data.view().isObject()) return;
        break;
    case JSONRequestData::LevelResult: onSaveGameState(error, data, event.data.root()); break;
    case JSONRequestData::MobBlock: onSaveBlock(error, data, event.data.root()); break;
    default: break;
    }
    AppEvent::fire(event);
}
