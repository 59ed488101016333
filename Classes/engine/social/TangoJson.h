#pragma once

#include "engine/social/Partner.h"
#include "engine/util/JsonView.h"

#include <string>

/// The JSON that is exchanged with Tango's Java side.
namespace social {

/// Anything but an object gives an empty user.
Partner::User toUser(JsonView profile);

std::string Tango_writeShare(const Partner::ShareAction& action);
/// Fills in the action, without finishing it.
void Tango_readAnswer(const std::string& json, Partner::Action& action);
/// The note that the game was opened from a share or a gift. Safe from any thread.
void Tango_onActivityResult(const std::string& json);

} // namespace social
