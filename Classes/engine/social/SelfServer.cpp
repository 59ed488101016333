/*
 * Carries mail actions to a server as JSON posts and turns each HTTP answer back into the action's
 * result. The action's type picks one of three senders, all of which end in SelfServer_send
 * together with a reader for their kind of reply. When the answer comes, readOutcome sets the
 * result first; only a success reaches the reader, which may still fail the action or fill it with
 * messages. The partner is told last, through onInvoked, so it sees the finished state.
 */
#include "engine/social/SelfServer.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/JSONRequestData.h"
#include "engine/util/LHttpRequest.h"
#include "engine/util/StringUtil.h"
#include "runtime/core/Log.h"

namespace social {
namespace {

using Action = Partner::Action;
using Type = Action::Type;
using Result = Action::Result;
using ReplyReader = void (*)(Action&);

constexpr int firstServerError = 500;

void readOutcome(const rt::HttpResponse& response, Action& action) {
    action.result = response.succeeded ? Result::Done : Result::Failed;
    action.data = response.body;
    if (response.succeeded) return;

    if (response.status == rt::HttpResponse::NoResponse) {
        action.errorType = Action::ErrorType::NetworkDown;
        action.error += "SelfServer.send() onload code=-1\n";
    } else if (response.status >= firstServerError) {
        action.errorType = Action::ErrorType::Server;
        action.error += "SelfServer.send() onload code=5xx\n";
    }
}

/// The server acknowledges an add or a delete with a JSON null.
void readAcknowledgement(Action& action) {
    // An HTTP success with any other body, say an error object, becomes a failure here, after
    // readOutcome had marked it Done.
    if (action.data != "null") action.result = Result::Failed;
}

void SelfServer_onGotAppMessage(Action& action) {
    JsonHelper::Document reply;
    if (!reply.parse(action.data))
        return rt::log("SelfServer.getAppMessage() json parse error. %s", reply.getParseError());
    auto* mail = dynamic_cast<Partner::MessageAction*>(&action);
    if (!mail) return;

    // Some servers write an empty map as an empty array.
    const JsonView listed = reply["data"];
    // A missing "data" or one of another kind leaves this false. Social forgets mail it has taken
    // only on the word of a whole list, so a malformed reply must not pass for an empty mailbox.
    mail->whole = listed.isObject() || (listed.isArray() && listed.size() == 0);
    for (const auto& [id, json] : reply["data"].members()) {
        AppMessage message;
        if (message.Convert(id, json.asString())) mail->messages.push_back(std::move(message));
    }
}

void SelfServer_send(JSONRequestData::Type type, const std::map<std::string, std::string>& parameters,
                     const Action& action, ReplyReader readReply) {
    JSONRequestData request(type);
    request.setUID(Partner::instance()->me.getId());
    for (const auto& [key, value] : parameters) request.document.setValue(key, value);

    // Only the id is captured, because the action may be gone before the answer arrives; a kept
    // pointer would then dangle. getAction finds it again, or the answer is dropped.
    const auto onResponse = [id = action.id, readReply](const rt::HttpResponse& response) {
        Action* waiting = Partner::instance()->getAction(id);
        if (!waiting) return;
        readOutcome(response, *waiting);
        if (waiting->succeeded()) readReply(*waiting);
        Partner::instance()->onInvoked(waiting);
    };
    if (Application* application = Application::shared()) application->saveBeforeSending(request);
    const std::string& url = SelfServer::instance()->url;
    LHttpRequest(url.empty() ? Config::getDataHost() : url, onResponse)
        .setPostData(request.toString())
        .send();
}

} // namespace

SelfServer* SelfServer::instance() {
    static auto* server = new SelfServer;
    return server;
}

bool SelfServer::isSupported(Type type) const {
    return type != Type::GetItems && type != Type::SetItems;
}

void SelfServer::invoke(Action* action) {
    switch (action->type) {
    case Type::GetMessages: return getAppMessage(action);
    case Type::Feed:
    case Type::Request: return addAppMessage(action);
    case Type::DeleteMessage: return deleteAppMessage(action);
    default: return;
    }
}

void SelfServer::addAppMessage(Action* action) {
    rt::log("SelfServer.addAppMSG(index=%d,addr=%p)", action->id, static_cast<void*>(action));
    // Recipients 12 and 15 go out as "12,15". An action that is not a ShareAction is sent with an
    // empty "to".
    const auto* share = dynamic_cast<Partner::ShareAction*>(action);
    const std::string to = share ? util::join(share->recipients, ",") : "";
    SelfServer_send(JSONRequestData::AddMessage, {{"to", to}, {"data", action->get("data")}}, *action,
                    readAcknowledgement);
}

void SelfServer::getAppMessage(Action* action) {
    SelfServer_send(JSONRequestData::GetMessage, {}, *action, SelfServer_onGotAppMessage);
}

void SelfServer::deleteAppMessage(Action* action) {
    SelfServer_send(JSONRequestData::DelMessage, {{"id", action->get("id")}}, *action, readAcknowledgement);
}

} // namespace social
