/*
 * Converts between bytes and Base64 text through 24-bit groups, each holding three bytes or four
 * digits and filled from the top. The string functions do the work, and the buffer functions pass
 * their results through `handOver`, which copies them into `malloc` memory. `tryDecode` keeps a
 * failure apart from an empty result; `decode` merges the two, while `base64Decode` tells them
 * apart by a null buffer.
 */
#include "engine/util/Base64.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace util::base64 {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char Padding = '=';

/// Appends the leading bytes of a 24-bit group.
void appendBytes(std::string& bytes, std::uint32_t group, int count) {
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(group >> (16 - 8 * i));
}

std::optional<std::string> tryDecode(std::string_view text) {
    const std::size_t end = text.find(Padding);
    std::string bytes;
    std::uint32_t group = 0;
    int pending = 0;
    for (const char character : text.substr(0, end)) {
        const std::size_t digit = Alphabet.find(character);
        if (digit == std::string_view::npos) continue;
        // The four digits of a group land at shifts 18, 12, 6 and 0.
        group |= static_cast<std::uint32_t>(digit) << (18 - 6 * pending);
        if (++pending < 4) continue;
        appendBytes(bytes, group, 3);
        group = 0;
        pending = 0;
    }
    // Without padding, digits still pending are dropped: "TWFuTQ" gives "Man", but "TWFuTQ=="
    // gives "ManM".
    if (end == std::string_view::npos) return bytes;
    // A lone digit carries six bits, too few for a byte.
    if (pending == 1) {
        std::fputs("base64Decode: encoding incomplete: at least 2 bits missing\n", stderr);
        std::puts("Base64Utils: error decoding");
        return std::nullopt;
    }
    // Two pending digits hold one whole byte and three hold two. With none pending the count is -1
    // and nothing is appended.
    appendBytes(bytes, group, pending - 1);
    return bytes;
}

template <class Byte>
unsigned handOver(const std::optional<std::string>& bytes, Byte** out) {
    *out = bytes ? static_cast<Byte*>(std::malloc(bytes->size() + 1)) : nullptr;
    if (!*out) return 0;
    // The extra byte is the terminating zero that `c_str` guarantees; the returned length leaves
    // it out.
    std::memcpy(*out, bytes->c_str(), bytes->size() + 1);
    return static_cast<unsigned>(bytes->size());
}

} // namespace

std::string encode(std::string_view bytes) {
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view three = bytes.substr(start, 3);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < three.size(); ++i)
            group |= std::uint32_t{static_cast<unsigned char>(three[i])} << (16 - 8 * i);
        // n bytes need n + 1 digits, and padding fills up to four: "M" becomes "TQ==".
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= three.size() ? Alphabet[(group >> (18 - 6 * i)) % Alphabet.size()] : Padding;
    }
    return text;
}

std::string encode(const unsigned char* data, unsigned length) {
    return encode({reinterpret_cast<const char*>(data), length});
}

std::string decode(std::string_view text) {
    return tryDecode(text).value_or("");
}

unsigned base64Encode(const unsigned char* data, unsigned length, char** out) {
    return handOver(encode(data, length), out);
}

unsigned base64Decode(const unsigned char* text, unsigned length, unsigned char** out) {
    return handOver(tryDecode({reinterpret_cast<const char*>(text), length}), out);
}

} // namespace util::base64
