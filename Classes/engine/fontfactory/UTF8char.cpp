/*
 * Splits text by the lead byte of each character and packs characters into the codes that name
 * glyphs. The splitter consumes at least one byte of any text that is not empty, so cutting always
 * ends.
 */
#include "engine/fontfactory/UTF8char.h"

#include "engine/fontfactory/FontLibrary.h"

#include <algorithm>
#include <bit>

namespace UTF8char {
namespace {

constexpr int longestSequence = 6;

// Gives 0 for ASCII, 1 for a continuation byte, and the sequence length for a lead byte.
int leadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

bool isContinuation(char byte) {
    return leadingOnes(byte) == 1;
}

} // namespace

std::size_t getUtf8CharLength(std::string_view text) {
    if (text.empty()) return 0;
    // A run of stray continuation bytes forms one character.
    if (isContinuation(text[0])) return std::ranges::find_if_not(text, isContinuation) - text.begin();
    const int announced = leadingOnes(text[0]);
    if (announced == 0 || announced > longestSequence) return 1;
    // A sequence cut off by the end of the text keeps the bytes that are there.
    return std::min<std::size_t>(announced, text.size());
}

Characters getUtf8Char(std::string_view text) {
    Characters characters;
    while (const std::size_t length = getUtf8CharLength(text)) {
        characters.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return characters;
}

// For "é", the bytes C3 A9 give 0xA9C3, which is 43459.
std::uint32_t getUtf8Code(std::string_view character) {
    std::uint32_t code = 0;
    for (std::size_t i = 0; i < std::min(character.size(), sizeof code); ++i)
        code |= std::uint32_t{static_cast<unsigned char>(character[i])} << (8 * i);
    return code;
}

bool isExitBmp(const FontLibrary& library, const std::string& fontName, std::string_view text) {
    return std::ranges::any_of(getUtf8Char(text), [&](const std::string& character) {
        return !library.getChar(fontName, getUtf8Code(character));
    });
}

} // namespace UTF8char
