#pragma once

#include <string>
#include <string_view>

namespace util {

/// Writes each of the `reserved` characters as "%" and two hexadecimal digits.
std::string percentEncode(std::string_view text, std::string_view reserved);

/// The same for what cannot stand in a request line: spaces, control bytes, "#" and all beyond ASCII.
std::string percentEncodeUnsendable(std::string_view url);

/// A path for a URL: every byte but letters, digits, "-", ".", "_", "~" and "/" encoded.
std::string percentEncodePath(std::string_view path);

} // namespace util
