#include "runtime/assets/Files.h"

#include "runtime/core/Log.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <mutex>

namespace rt::files {
namespace {

struct Places {
    std::mutex mutex;
    std::string packageRoot = "./";
    std::string writableDir = "./";
    std::vector<std::string> searchPaths;
};

Places& places() {
    static auto& instance = *new Places;
    return instance;
}

bool isAbsolute(std::string_view path) {
    return path.starts_with('/');
}

std::string withSlash(std::string folder) {
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

/// Full paths are handed back to us, and must not be searched for a second time.
std::string absoluteFolder(const std::string& folder) {
    std::error_code ignored;
    return withSlash(std::filesystem::absolute(folder.empty() ? "." : folder, ignored));
}

bool isOnDisk(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0;
}

std::optional<std::string> locate(std::string_view name) {
    if (name.empty()) return std::nullopt;
    // One file has one path, however it is reached: the caches count on it.
    const std::string file = name.find("../") == name.npos
                                 ? std::string(name)
                                 : std::filesystem::path(name).lexically_normal().string();
    if (isAbsolute(file)) return isOnDisk(file) ? std::optional(file) : std::nullopt;

    const std::scoped_lock lock(places().mutex);
    const std::string& root = places().packageRoot;
    for (const std::string& folder : places().searchPaths) {
        std::string path = withSlash(isAbsolute(folder) ? folder : root + folder) + file;
        if (isOnDisk(path)) return path;
    }
    return isOnDisk(root + file) ? std::optional(root + file) : std::nullopt;
}

} // namespace

void setPackageRoot(std::string folder) {
    const std::scoped_lock lock(places().mutex);
    places().packageRoot = absoluteFolder(folder);
}

std::string packageRoot() {
    const std::scoped_lock lock(places().mutex);
    return places().packageRoot;
}

void setWritableDir(std::string folder) {
    folder = absoluteFolder(folder);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) log("Cannot make the folder %s: %s", folder.c_str(), error.message().c_str());

    const std::scoped_lock lock(places().mutex);
    places().writableDir = std::move(folder);
}

std::string writableDir() {
    const std::scoped_lock lock(places().mutex);
    return places().writableDir;
}

void setSearchPaths(std::vector<std::string> paths) {
    const std::scoped_lock lock(places().mutex);
    places().searchPaths = std::move(paths);
}

std::vector<std::string> searchPaths() {
    const std::scoped_lock lock(places().mutex);
    return places().searchPaths;
}

std::string fullPath(std::string_view name) {
    return locate(name).value_or(std::string(name));
}

bool exists(std::string_view name) {
    return locate(name).has_value();
}

std::optional<std::string> read(std::string_view name) {
    const auto path = locate(name);
    if (!path) return std::nullopt;
    std::error_code error;
    const auto size = std::filesystem::file_size(*path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(*path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::optional<std::string> require(std::string_view name) {
    auto bytes = read(name);
    if (!bytes) logFault("Missing file: %s", std::string(name).c_str());
    return bytes;
}

std::string folderOf(std::string_view path) {
    return std::string(path.substr(0, path.rfind('/') + 1));
}

} // namespace rt::files
