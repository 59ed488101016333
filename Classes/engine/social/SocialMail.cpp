#include "engine/social/Social.h"

#include "engine/app/Application.h"
#include "engine/app/UserData.h"

#include <algorithm>

namespace {

UserData& player() {
    return *Application::shared()->getUserData();
}

} // namespace

bool Social::getAppMessage(Callback callback) {
    if (fireLoginEventWithAction(nullptr)) return false;
    if (getFetchStatus(FetchItems::Mail) == FetchStatus::NotFetched)
        fetchStatus[FetchItems::Mail] = FetchStatus::Fetching;

    ++pendingMailOps;
    const Callback onAnswer =
        untilLogout([=, this](Partner::Action* action) { onMailAnswer(action, callback); });
    invokeOnLogined(Partner::MessageAction::create([this, onAnswer](Partner::Action* action) {
        --pendingMailOps;
        onAnswer(action);
    }));
    return true;
}

void Social::onMailAnswer(Partner::Action* action, const Callback& callback) {
    fetchStatus[FetchItems::Mail] = FetchStatus::Fetched;
    messages = static_cast<Partner::MessageAction*>(action)->messages;
    // Only a whole list shows which of the messages taken here the server has let go.
    if (action->succeeded() && static_cast<Partner::MessageAction*>(action)->whole) {
        std::vector<std::string> listed;
        std::ranges::transform(messages, std::back_inserter(listed), &AppMessage::id);
        player().keepTakenMailAmong(listed);
    }
    settleTakenAgain();
    dropDeleted();
    reportMessages();
    forgetDeletedWhenIdle();
    if (callback) callback(action);

    const auto fromStranger = [this](const AppMessage& message) {
        return message.from.id != AppMessage::SystemSenderId && getFriend(message.from.id).getId().empty();
    };
    if (std::ranges::any_of(messages, fromStranger))
        refetchFriends([this](const Users&, FetchStatus) { reportMessages(); });
}

bool Social::applyMessage(AppMessage message) {
    // A list on screen may still offer a message that has been taken, or another player's.
    if (message.id.empty() || isDeleted(message.id) || !isForLoadedPlayer(message)) return true;
    if (!player().isMailTaken(message.id)) {
        const auto accepted = message.accept ? message.accept() : AppMessage::Accepted::Yes;
        if (accepted == AppMessage::Accepted::No) return false;
        // In the same save as what the message gave, before its answer or its delete can leave.
        player().setMailTaken(message.id, accepted == AppMessage::Accepted::OwesAnswer && message.answer);
    }
    settle(message);
    return true;
}

bool Social::applyMessage(const std::string& id) {
    const auto found = std::ranges::find(messages, id, &AppMessage::id);
    return found == messages.end() || applyMessage(*found);
}

void Social::deleteMessage(std::string id) {
    if (isDeleted(id)) return;
    deletedIds.push_back(id);
    deleteObject(std::move(id));
}

void Social::deleteObject(std::string id) {
    // A message taken from a list that a failed fetch has emptied since is still on the server.
    if (!dropDeleted() && !player().isMailTaken(id)) return forgetDeletedWhenIdle();
    sendDelete(id);
    reportMessages();
}

void Social::sendDelete(const std::string& id) {
    ++pendingMailOps;
    // Even a delete that went through leaves the message taken until a fetch no longer lists it, for a list
    // on screen may still offer it till then.
    auto* action =
        Partner::ShareAction::create(Partner::Action::Type::DeleteMessage, [this](Partner::Action*) {
            --pendingMailOps;
            forgetDeletedWhenIdle();
        });
    action->set("id", id);
    invokeOnLogined(action);
}

void Social::settle(const AppMessage& message) {
    if (!player().isMailAnswerOwed(message.id)) return deleteMessage(message.id);
    // Until the friends have come, every sender reads as one who does not play, and would be invited in
    // place of the answer.
    if (friends.empty() && getFetchStatus(FetchItems::Friends) != FetchStatus::Fetched) return;
    // Kept through a logout: an answer on its way is still on its way when its player is back.
    const AnswerUnderWay underWay{player().getSocialInfo().asSaveKey(), message.id};
    if (!answersUnderWay.insert(underWay).second) return;
    // Until the answer has left, the message stays on the server, from which it comes back to be settled.
    message.answer([this, underWay, session = logouts](bool sent) {
        answersUnderWay.erase(underWay);
        if (!sent || player().getSocialInfo().asSaveKey() != underWay.first) return;
        player().setMailAnswered(underWay.second);
        // After a logout a delete would go under whoever is signed in now; the next fetch sends it.
        if (session == logouts) deleteMessage(underWay.second);
    });
}

void Social::settleTakenAgain() {
    // A copy, since an answer that is settled at once deletes its message from the list.
    for (const AppMessage& message : std::vector(messages)) {
        if (!player().isMailTaken(message.id) || isDeleted(message.id)) continue;
        if (player().isMailAnswerOwed(message.id)) {
            settle(message);
        } else {
            deletedIds.push_back(message.id);
            sendDelete(message.id);
        }
    }
}

bool Social::isForLoadedPlayer(const AppMessage& message) const {
    return message.to.id == getMe().getId() && message.to.id == player().getSocialInfo().id;
}

bool Social::isDeleted(const std::string& id) const {
    return std::ranges::find(deletedIds, id) != deletedIds.end();
}

bool Social::dropDeleted() {
    const auto hidden = [this](const AppMessage& message) {
        return isDeleted(message.id) || player().isMailTaken(message.id);
    };
    return std::erase_if(messages, hidden) > 0;
}

void Social::forgetDeletedWhenIdle() {
    if (pendingMailOps <= 0) deletedIds.clear();
}

void Social::reportMessages() const {
    // A copy, since a listener may accept a message while the next has yet to read the list.
    Application::shared()->onAppMessage(std::vector(messages));
}
