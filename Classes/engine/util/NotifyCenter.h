#pragma once

#include "runtime/core/Object.h"

#include <map>

/// Calls one member function of one object for each type of event. It does not hold the objects.
class NotifyCenter final : public rt::Object {
public:
    using EventType = int;
    using Selector = void (rt::Object::*)();

    static NotifyCenter* sharedNotifyCenter();
    /// The next `sharedNotifyCenter` is a new, empty one.
    static void purgeNotifyCenter();

    /// Replaces the type's listener.
    template <std::derived_from<rt::Object> Target>
    void addListener(EventType type, void (Target::*selector)(), std::type_identity_t<Target>* target) {
        listeners[type] = {static_cast<Selector>(selector), target};
    }
    void removeListener(EventType type) { listeners.erase(type); }
    void distributeEvent(EventType type);

private:
    struct Listener {
        Selector selector = nullptr;
        rt::Weak<rt::Object> target;
    };

    std::map<EventType, Listener> listeners;
};
