#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt {

/// Unpacks a whole zlib or gzip stream. Nothing when it is damaged, cut short or absurdly large.
std::optional<std::string> inflate(std::string_view packed);

/// Skips white space. Nothing when another character does not belong.
std::optional<std::string> decodeBase64(std::string_view text);

} // namespace rt
