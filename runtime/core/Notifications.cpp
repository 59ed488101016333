/*
 * Keeps one list of named callbacks, each tied to a weakly watched owner, and runs those that
 * match a posted name. A callback may listen or forget during a post.
 */
#include "runtime/core/Notifications.h"

#include <string>
#include <vector>

namespace rt::notifications {
namespace {

struct Listener {
    Weak<Object> owner;
    std::string name;
    std::function<void()> callback;
};

std::vector<std::shared_ptr<Listener>>& listeners() {
    static auto& all = *new std::vector<std::shared_ptr<Listener>>;
    return all;
}

} // namespace

void listen(Object* owner, std::string_view name, std::function<void()> callback) {
    forget(owner, name);
    listeners().push_back(
        std::make_shared<Listener>(Listener{owner, std::string(name), std::move(callback)}));
}

void forget(const Object* owner, std::string_view name) {
    // Clearing the owner also silences the listener in a copy of the list that a running `post` is
    // still walking.
    for (const auto& listener : listeners())
        if (listener->owner == owner && listener->name == name) listener->owner = nullptr;
    std::erase_if(listeners(), [](const auto& listener) { return !listener->owner; });
}

void post(std::string_view name) {
    // Walks a copy, so a listener added by a callback first hears the next post.
    for (const auto& listener : std::vector(listeners()))
        if (const Ref<Object> owner = listener->owner.get(); owner && listener->name == name)
            listener->callback();
}

} // namespace rt::notifications
