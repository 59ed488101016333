#pragma once

#include "runtime/scene/Action.h"

namespace rt::act {

/// Takes a `ProgressSprite` from the percentage that it has to this one.
Action* progressTo(float seconds, float percentage);

} // namespace rt::act
