/*
 * Undoes the two layers around shipped data: a repeating-key XOR applied in place, and zlib
 * compression. The overloads for strings, vectors and files all lead to the pointer forms, which
 * do the work.
 */
#include "engine/util/Scramble.h"

#include "runtime/assets/Files.h"
#include "runtime/core/Log.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace util {

void cryptoXOR(unsigned char* bytes, unsigned length, const char* key) {
    if (!bytes || !key || !*key) return;
    // The key repeated to a whole number of words, so that pictures of megabytes go a word at a time.
    using Word = std::uint64_t;
    std::string pattern;
    // Eight copies of the key always make a multiple of 8 bytes: a 3-byte key gives 24. Of 50
    // bytes, 48 then go by words and 2 by the loop at the end.
    for (std::size_t i = 0; i < sizeof(Word); ++i) pattern += key;
    const std::size_t wholeLength = length - length % pattern.size();
    for (std::size_t start = 0; start < wholeLength; start += pattern.size()) {
        for (std::size_t at = 0; at < pattern.size(); at += sizeof(Word)) {
            Word word, mask;
            // Copied with `memcpy` because the buffer need not be aligned for a word.
            std::memcpy(&word, bytes + start + at, sizeof word);
            std::memcpy(&mask, pattern.data() + at, sizeof mask);
            word ^= mask;
            std::memcpy(bytes + start + at, &word, sizeof word);
        }
    }
    // The rest starts on a pattern boundary, so the key begins again at its first byte.
    for (std::size_t i = wholeLength; i < length; ++i)
        bytes[i] ^= static_cast<unsigned char>(pattern[i - wholeLength]);
}

void cryptoXOR(std::string& bytes, const std::string& key) {
    cryptoXOR(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<unsigned>(bytes.size()),
              key.c_str());
}

std::string inflate(const unsigned char* data, unsigned length, int* error) {
    constexpr uLongf MaxGrowth = 20;
    // The capacity going in, the real length coming out: 100 bytes get room for 2000, and data
    // that needs more fails in `uncompress`.
    uLongf size = MaxGrowth * length;
    std::string text(size, '\0');
    const int result = uncompress(reinterpret_cast<Bytef*>(text.data()), &size, data, length);
    if (result == Z_OK) return text.c_str();
    if (error) *error = result;
    return {};
}

std::string inflate(std::string_view data) {
    return inflate(reinterpret_cast<const unsigned char*>(data.data()), static_cast<unsigned>(data.size()));
}

std::string inflate(const std::vector<char>& data) {
    return inflate(std::string_view(data.data(), data.size()));
}

std::string inflateFile(const std::string& path) {
    if (const auto bytes = rt::files::read(path)) return inflate(*bytes);
    rt::log("GM.inflateFile() read file error. path=%s", path.c_str());
    return {};
}

} // namespace util
