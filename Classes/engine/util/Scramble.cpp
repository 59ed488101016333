#include "engine/util/Scramble.h"

#include "runtime/assets/Files.h"
#include "runtime/core/Log.h"

#include <zlib.h>

#include <cstring>

namespace util {

void cryptoXOR(unsigned char* bytes, unsigned length, const char* key) {
    if (!bytes || !key || !*key) return;
    const std::size_t period = std::strlen(key);
    for (unsigned i = 0; i < length; ++i) bytes[i] ^= static_cast<unsigned char>(key[i % period]);
}

void cryptoXOR(std::string& bytes, const std::string& key) {
    cryptoXOR(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<unsigned>(bytes.size()),
              key.c_str());
}

std::string inflate(const unsigned char* data, unsigned length, int* error) {
    constexpr uLongf MaxGrowth = 20;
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
