#pragma once

#include "runtime/core/Object.h"

#include <functional>
#include <string_view>

/// Named announcements between parts of the program that do not know each other. Main thread only.
namespace rt::notifications {

/// Calls back at every `post` of the name for as long as the owner lives. An owner listens once to a name.
void listen(Object* owner, std::string_view name, std::function<void()> callback);
void forget(const Object* owner, std::string_view name);
void post(std::string_view name);

} // namespace rt::notifications
