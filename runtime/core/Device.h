#pragma once

#include <string>

namespace rt::device {

/// The two-letter code of the device's language. The host sets it before the game starts.
inline std::string language = "en";

} // namespace rt::device
