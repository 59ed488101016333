#pragma once

#include "engine/social/AppMessage.h"
#include "engine/util/JsonView.h"

namespace JsonHelper {

void json_to_value(JsonView json, AppMessage::User& user);
/// Reads nothing, and asserts: mail comes from the mail server, through `AppMessage::Convert`.
bool json_to_value(JsonView json, AppMessage& message);

} // namespace JsonHelper
