#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What stands between a shipped file and its text: a repeating-key XOR, and zlib.
namespace util {

/// In place, and its own inverse. A null or empty key changes nothing.
void cryptoXOR(unsigned char* bytes, unsigned length, const char* key);
void cryptoXOR(std::string& bytes, const std::string& key);

/// The text in zlib data, up to its first zero byte. Empty when the data is broken or would grow more than
/// twentyfold; `error` then gets zlib's code.
std::string inflate(const unsigned char* data, unsigned length, int* error = nullptr);
std::string inflate(std::string_view data);
std::string inflate(const std::vector<char>& data);
std::string inflateFile(const std::string& path);

} // namespace util
