#pragma once

#include <string>
#include <string_view>

/// RFC 4648, with padding and without line breaks.
namespace util::base64 {

std::string encode(std::string_view bytes);
std::string encode(const unsigned char* data, unsigned length);

/// Skips what is not of the alphabet and drops an unpadded last group. Empty when the text is broken.
std::string decode(std::string_view text);

/// The same into a new buffer, which the caller frees with `free`; they return its length. The text ends in a
/// zero byte. A failed decoding gives null and 0.
unsigned base64Encode(const unsigned char* data, unsigned length, char** out);
unsigned base64Decode(const unsigned char* text, unsigned length, unsigned char** out);

} // namespace util::base64
