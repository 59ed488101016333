#pragma once

#include <string>
#include <string_view>

/// The RFC 1321 digest as 32 lowercase hexadecimal characters.
std::string MD5(std::string_view bytes);
/// The same into a buffer of 33 bytes.
void MD5(const void* data, unsigned length, char* out);

/// Writes the 16 bytes of a digest as text into a buffer of 33 bytes.
void resultToString(const unsigned char* digest, char* out);
