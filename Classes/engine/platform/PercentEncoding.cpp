/*
 * Walks a text byte by byte and writes those that a predicate picks as "%" and two uppercase
 * hexadecimal digits; the three public functions differ in their predicate alone.
 */
#include "engine/platform/PercentEncoding.h"

#include "runtime/core/Log.h"

namespace util {
namespace {

template <class Predicate>
std::string encodeWhere(std::string_view text, Predicate needsEncoding) {
    std::string encoded;
    // The byte is unsigned so that one above 127 is formatted as two digits, "%C3" for instance,
    // and not as a negative number.
    for (const unsigned char byte : text) {
        if (needsEncoding(byte))
            encoded += rt::format("%%%02X", byte);
        else
            encoded += static_cast<char>(byte);
    }
    return encoded;
}

} // namespace

std::string percentEncode(std::string_view text, std::string_view reserved) {
    return encodeWhere(text, [&](char character) { return reserved.find(character) != reserved.npos; });
}

std::string percentEncodeUnsendable(std::string_view url) {
    // "%" passes, so encoding a URL twice gives the same text as encoding it once.
    return encodeWhere(url, [](unsigned char byte) { return byte <= ' ' || byte > '~' || byte == '#'; });
}

std::string percentEncodePath(std::string_view path) {
    return encodeWhere(path, [](unsigned char byte) {
        const bool alphanumeric =
            (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
        return !alphanumeric &&
               std::string_view("-._~/").find(static_cast<char>(byte)) == std::string_view::npos;
    });
}

} // namespace util
