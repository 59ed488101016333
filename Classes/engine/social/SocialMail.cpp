#include "engine/social/Social.h"

#include "engine/app/Application.h"

#include <algorithm>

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

void Social::applyMessage(AppMessage message) {
    // A list on screen may still offer a message that has been taken.
    if (message.id.empty() || isDeleted(message.id)) return;
    if (message.accept) message.accept();
    deleteMessage(message.id);
}

void Social::applyMessage(const std::string& id) {
    const auto found = std::ranges::find(messages, id, &AppMessage::id);
    if (found != messages.end()) applyMessage(*found);
}

void Social::deleteMessage(std::string id) {
    if (isDeleted(id)) return;
    deletedIds.push_back(id);
    deleteObject(std::move(id));
}

void Social::deleteObject(std::string id) {
    if (!dropDeleted()) return forgetDeletedWhenIdle();

    ++pendingMailOps;
    auto* action =
        Partner::ShareAction::create(Partner::Action::Type::DeleteMessage, [this](Partner::Action*) {
            --pendingMailOps;
            forgetDeletedWhenIdle();
        });
    action->set("id", id);
    invokeOnLogined(action);
    reportMessages();
}

bool Social::isDeleted(const std::string& id) const {
    return std::ranges::find(deletedIds, id) != deletedIds.end();
}

bool Social::dropDeleted() {
    return std::erase_if(messages, [this](const AppMessage& message) { return isDeleted(message.id); }) > 0;
}

void Social::forgetDeletedWhenIdle() {
    if (pendingMailOps <= 0) deletedIds.clear();
}

void Social::reportMessages() const {
    // A copy, since a listener may accept a message while the next has yet to read the list.
    Application::shared()->onAppMessage(std::vector(messages));
}
