#pragma once

#include "runtime/actions/Timeline.h"
#include "runtime/assets/JsonReader.h"

namespace rt {

/// From an object with "tracks", "frames", "loop" and "ease" (docs/layouts.md).
Timeline readTimeline(JsonValue description, std::string name);

/// The properties that an object names, over their defaults.
Pose readPose(JsonValue description);

} // namespace rt
