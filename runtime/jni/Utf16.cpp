/*
 * Converts between UTF-8 and UTF-16 one code point at a time. Both directions loop over a view
 * that the matching takeCodePoint overload shortens from the front, then encode the code point in
 * the other form. The decoders consume at least one unit per call, so the loops end, and turn
 * malformed input into U+FFFD, so the encoders need no checks.
 */
#include "runtime/jni/Utf16.h"

#include <bit>

namespace rt::jni {
namespace {

constexpr char32_t replacement = 0xfffd;
constexpr char32_t firstHighSurrogate = 0xd800;
constexpr char32_t firstLowSurrogate = 0xdc00;
constexpr char32_t lastSurrogate = 0xdfff;
constexpr char32_t firstSupplementary = 0x10000;
constexpr char32_t lastCodePoint = 0x10ffff;
/// The lowest code point that needs so many continuation bytes.
constexpr char32_t lowestWithTail[] = {0, 0x80, 0x800, firstSupplementary};

bool isSurrogate(char32_t unit) {
    return unit >= firstHighSurrogate && unit <= lastSurrogate;
}

char32_t takeCodePoint(std::u16string_view& units) {
    const char32_t first = units.front();
    units.remove_prefix(1);
    if (!isSurrogate(first)) return first;

    // At the end of the text 0 stands in, which is no low surrogate. An unpaired surrogate is
    // replaced alone; the unit after it stays for the next call.
    const char32_t second = units.empty() ? 0 : units.front();
    if (first >= firstLowSurrogate || second < firstLowSurrogate || second > lastSurrogate)
        return replacement;
    units.remove_prefix(1);
    // 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return firstSupplementary + ((first - firstHighSurrogate) << 10) + (second - firstLowSurrogate);
}

char32_t takeCodePoint(std::string_view& bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    // Leading one bits give the sequence length: 0xE2 has three. A single one marks a stray
    // continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;

    char32_t point = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, as it may begin the next character.
        if (bytes.empty() || (bytes.front() & 0xc0) != 0x80) return replacement;
        point = point << 6 | (bytes.front() & 0x3f);
        bytes.remove_prefix(1);
    }
    // Refuses overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes require.
    const bool valid = point >= lowestWithTail[length - 1] && point <= lastCodePoint && !isSurrogate(point);
    return valid ? point : replacement;
}

} // namespace

std::string toUtf8(std::u16string_view units) {
    constexpr unsigned char leadMarks[] = {0x00, 0xc0, 0xe0, 0xf0};
    std::string bytes;
    while (!units.empty()) {
        const char32_t point = takeCodePoint(units);
        int tail = 3;
        while (point < lowestWithTail[tail]) --tail;
        // U+20AC needs two continuation bytes and becomes 0xE2 0x82 0xAC.
        bytes += static_cast<char>(leadMarks[tail] | point >> 6 * tail);
        while (tail-- > 0) bytes += static_cast<char>(0x80 | (point >> 6 * tail & 0x3f));
    }
    return bytes;
}

std::u16string toUtf16(std::string_view bytes) {
    std::u16string units;
    while (!bytes.empty()) {
        const char32_t point = takeCodePoint(bytes);
        if (point < firstSupplementary) {
            units += static_cast<char16_t>(point);
            continue;
        }
        const char32_t offset = point - firstSupplementary;
        units += static_cast<char16_t>(firstHighSurrogate + (offset >> 10));
        units += static_cast<char16_t>(firstLowSurrogate + (offset & 0x3ff));
    }
    return units;
}

} // namespace rt::jni
