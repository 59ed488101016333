/*
 * Stores preferences, texts and dictionaries, the files among them under the writable directory.
 * Plain and scrambled texts are both saved through `write`, which replaces the whole file by way
 * of `util::file::writeToPath`; `scramble` and `unscramble` only wrap the bytes on their way.
 * Failed saves and unreadable text files are reported to the listener, if one is set.
 */
#include "engine/util/FileDao.h"

#include "engine/util/FileUtil.h"
#include "runtime/assets/Files.h"
#include "runtime/core/Log.h"

#include <cstdio>

namespace {

constexpr const char* writtenMessage = "Writing file to writable path succeed.";

// A scrambled text: a key byte, the whole length in three bytes from the highest, the shifted text, and a
// zero.
constexpr std::size_t headerSize = 4;
constexpr std::size_t overhead = headerSize + 1;
constexpr std::size_t longestFile = 0xffffff;
constexpr int fixedShift = 0x5b;

std::string pathOf(const std::string& name) {
    return rt::files::writableDir() + name;
}

std::string shifted(std::string text, int amount) {
    // The sum wraps within a byte, so shifting by the opposite amount restores each value.
    for (char& byte : text) byte = static_cast<char>(byte + amount);
    return text;
}

std::string scramble(const std::string& text) {
    // For "abc" the total is 3 + 5 = 8 and the key 3: the header is 3, 0, 0, 8, and each character
    // moves up by 3 + 0x5b = 94.
    const std::size_t total = text.size() + overhead;
    const int key = text.size() % 64;
    return std::string{char(key), char(total >> 16), char(total >> 8), char(total)} +
           shifted(text, key + fixedShift) + '\0';
}

std::string unscramble(const std::string& bytes) {
    if (bytes.size() < overhead) return {};
    // Through `unsigned char`, since a plain `char` may be negative from 0x80 up and would spoil
    // the length.
    const auto byteAt = [&](int index) { return int(static_cast<unsigned char>(bytes[index])); };
    const std::size_t total = byteAt(1) << 16 | byteAt(2) << 8 | byteAt(3);
    // The length comes from the file, so it is checked as well: below `overhead` the subtraction
    // would wrap round.
    if (total < overhead) return {};
    return shifted(bytes.substr(headerSize, total - overhead), -byteAt(0) - fixedShift);
}

} // namespace

void FileDao::savePreferences(const std::string& key, const std::string& value) {
    if (!rt::preferences::set(key, value)) reportFailure();
}

std::string FileDao::getPreferences(const std::string& key) const {
    return rt::preferences::get(key);
}

void FileDao::saveCharsAsFile(const std::string& name, const std::string& text, bool append) {
    if (write(name, text, append)) rt::log("%s", writtenMessage);
}

std::optional<std::string> FileDao::getCharsFromFile(const std::string& name) const {
    auto bytes = rt::files::read(pathOf(name));
    if (!bytes) reportFailure();
    return bytes;
}

void FileDao::saveCharsAsBinFile(const std::string& name, const std::string& text, bool append) {
    // A greater length would not fit the header's three bytes.
    if (text.size() + overhead > longestFile) return reportFailure();
    if (write(name, scramble(text), append)) std::puts(writtenMessage);
}

std::optional<std::string> FileDao::getCharsFromBinFile(const std::string& name) const {
    // A missing file gives nothing, while one too short to unscramble gives an empty text.
    const auto bytes = getCharsFromFile(name);
    return bytes ? std::optional(unscramble(*bytes)) : std::nullopt;
}

void FileDao::saveDictAsFile(const std::string& name, const rt::Dictionary& dictionary) {
    if (!rt::writeDictionary(pathOf(name), dictionary)) reportFailure();
}

rt::Dictionary FileDao::getDictFromFile(const std::string& name) const {
    return rt::readDictionary(pathOf(name));
}

bool FileDao::write(const std::string& name, const std::string& bytes, bool append) {
    const std::string path = pathOf(name);
    // Empty when there is nothing to append to, but no value when an existing file cannot be read.
    // The write then fails, and the old contents are not replaced by the new part alone.
    const auto earlier = append && rt::files::exists(path) ? rt::files::read(path) : std::string();
    const bool written = earlier && util::file::writeToPath(path, *earlier + bytes) == util::file::Done;
    if (!written) reportFailure();
    return written;
}

void FileDao::reportFailure() const {
    if (listener) listener->onError(Listener::CannotOpenFile);
}
