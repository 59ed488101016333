/*
 * Creates one shared centre on demand and passes each event to its registered listener, if there
 * is one.
 */
#include "engine/util/NotifyCenter.h"

namespace {

auto& instance = *new rt::Ref<NotifyCenter>;

} // namespace

NotifyCenter* NotifyCenter::sharedNotifyCenter() {
    if (!instance) instance = rt::make<NotifyCenter>();
    return instance;
}

void NotifyCenter::purgeNotifyCenter() {
    instance = nullptr;
}

void NotifyCenter::distributeEvent(EventType type) {
    const auto found = listeners.find(type);
    if (found == listeners.end()) return;
    // Copied out, because the listener may remove or replace its own entry during the call.
    const auto [selector, target] = found->second;
    if (selector && target) (target.get()->*selector)();
}
