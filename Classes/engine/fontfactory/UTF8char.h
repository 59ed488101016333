#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class FontLibrary;

/// Cuts UTF-8 into characters. Malformed bytes become characters too, which no font has.
namespace UTF8char {

using Characters = std::vector<std::string>;

/// The bytes of the text's first character.
std::size_t getUtf8CharLength(std::string_view text);
Characters getUtf8Char(std::string_view text);
/// The glyph code: the character's first four bytes, the first in the lowest place. Not its code point.
std::uint32_t getUtf8Code(std::string_view character);
/// Whether the font lacks a glyph of the text.
bool isExitBmp(const FontLibrary& library, const std::string& fontName, std::string_view text);

} // namespace UTF8char
