#include "runtime/assets/Compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <cctype>

namespace rt {

std::optional<std::string> inflate(std::string_view packed) {
    constexpr std::size_t largestResult = 256 << 20;
    constexpr int eitherHeader = 32;

    z_stream stream{};
    if (inflateInit2(&stream, MAX_WBITS + eitherHeader) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());

    std::string result;
    std::array<char, 16384> piece;
    int status = Z_OK;
    while (status == Z_OK && result.size() <= largestResult) {
        stream.next_out = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_out = piece.size();
        status = ::inflate(&stream, Z_NO_FLUSH);
        result.append(piece.data(), piece.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    return result;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    std::string bytes;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const char character : text) {
        if (character == '=' || std::isspace(static_cast<unsigned char>(character))) continue;
        const std::size_t value = digits.find(character);
        if (value == digits.npos) return std::nullopt;
        pending = pending << 6 | static_cast<unsigned>(value);
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes += static_cast<char>(pending >> pendingBits);
        }
    }
    return bytes;
}

} // namespace rt
