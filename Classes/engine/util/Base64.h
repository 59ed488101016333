#pragma once

#include <string>
#include <string_view>

/// RFC 4648, with padding and without line breaks.
namespace util::base64 {

std::string encode(std::string_view bytes);
std::string encode(const unsigned char* data, unsigned length);

/// Skips what is not of the alphabet and drops an unpadded last group. Empty when the text is broken.
std::string decode(std::string_view text);

} // namespace util::base64
