#pragma once

#include <string>
#include <string_view>

/// Between the game's text and Java's. What is malformed becomes U+FFFD.
namespace rt::jni {

std::string toUtf8(std::u16string_view units);
std::u16string toUtf16(std::string_view bytes);

} // namespace rt::jni
