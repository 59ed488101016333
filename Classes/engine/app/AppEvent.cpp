/*
 * Delivers events through one registry, a map from type to the listeners by owner name. `add` and
 * `remove` edit it, and `fire` walks it and calls straight through, so what a listener writes into
 * the event is seen by the next one and by the sender.
 */
#include "engine/app/AppEvent.h"

#include "engine/util/StringUtil.h"

namespace {

using Listeners = std::map<std::string, AppEvent::Listener>;

/// A type keeps its entry for good, so that a fire can walk on whatever its listeners do.
std::map<AppEvent::Type, Listeners>& funcs() {
    // Never destroyed, so that `remove` still works from destructors that run at exit.
    static auto& registry = *new std::map<AppEvent::Type, Listeners>;
    return registry;
}

} // namespace

std::string AppEvent::attr(const std::string& key) const {
    const auto found = attributes.find(key);
    return found != attributes.end() ? found->second : std::string();
}

const char* AppEvent::attrCStr(const std::string& key) const {
    const auto found = attributes.find(key);
    return found != attributes.end() ? found->second.c_str() : nullptr;
}

AppEvent& AppEvent::attr(const std::string& key, const std::string& value) {
    util::setMap(attributes, key, value);
    return *this;
}

AppEvent& AppEvent::attr(const std::string& key, double number) {
    return attr(key, util::stringWithNumber(number));
}

void AppEvent::add(Type type, const std::string& owner, Listener listener) {
    funcs()[type][owner] = std::move(listener);
}

void AppEvent::remove(Type type, const std::string& owner) {
    if (const auto found = funcs().find(type); found != funcs().end()) found->second.erase(owner);
}

void AppEvent::fire(AppEvent& event) {
    for (const auto& [type, listeners] : funcs()) {
        if (type != Any && event.type != Any && type != event.type) continue;
        // Walks a copy, since a listener may add or remove owners of this type and so break the
        // iteration.
        for (const auto& [owner, listener] : Listeners(listeners)) listener(&event);
    }
}
