/*
 * Works on files and directories through POSIX calls, and leaves look-up and reading to
 * `rt::files`. The central path is `writeToPath`: the bytes go to a draft, the draft is synced,
 * `move` renames it over the target, and then the directory is synced. That order is what keeps a
 * half-written file from appearing under the real name.
 */
#include "engine/util/FileUtil.h"

#include "runtime/assets/Files.h"

#include <fcntl.h>
#include <libgen.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr mode_t DirectoryMode = 0755;
constexpr mode_t FileMode = 0644;

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // `write` may take fewer bytes than offered, so the rest is offered again. An interrupted
        // call is repeated; a result of 0 counts as failure, or the loop might never end.
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool writeAndSync(const std::string& path, std::string_view bytes) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, FileMode);
    if (descriptor < 0) return false;
    const bool written = writeAll(descriptor, bytes) && fsync(descriptor) == 0;
    // `close` stands first so that the descriptor is released even after a failed write; its own
    // error counts too.
    return close(descriptor) == 0 && written;
}

/// Not every file system can; the rename is atomic all the same.
void syncDirectory(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

} // namespace

namespace util {

std::string dirname(const std::string& path) {
    // The POSIX `dirname` may change its argument and return a pointer into it, hence the copy.
    std::string scratch = path;
    return ::dirname(scratch.data());
}

int makeDir(const char* path) {
    if (!path) return -1;
    if (file::exist(path)) return 0;
    // For "/a/b/c" this asks for "/a/b" first, and so on up to a directory that exists. "/" and
    // "." are their own parents, which ends the recursion. A parent that could not be made shows
    // in the `mkdir` below.
    if (const std::string parent = dirname(path); parent != path) makeDir(parent);
    return mkdir(path, DirectoryMode);
}

bool isAbsolutePath(const char* path) {
    return path && (path[0] == '/' || std::strstr(path, "assets/"));
}

bool file::exist(const std::string& path) {
    return rt::files::exists(path);
}

std::string file::fullpathForFile(const std::string& name) {
    return rt::files::fullPath(name);
}

std::string file::readFromPath(const std::string& path, result_type* result) {
    std::optional<std::string> bytes = rt::files::read(path);
    if (!bytes && result) *result = NotFound;
    return std::move(bytes).value_or("");
}

file::result_type file::writeToPath(const std::string& path, std::string_view bytes) {
    // Beside the target, because a rename works only within one file system.
    const std::string draft = path + ".draft";
    if (writeAndSync(draft, bytes) && move(draft, path)) return Done;
    removeForPath(draft);
    return NotWritable;
}

bool file::move(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    // The new name is an entry in the directory, which has to be synced itself to survive a power
    // cut.
    syncDirectory(dirname(to));
    return true;
}

int file::removeForPath(const std::string& path) {
    return unlink(path.c_str());
}

} // namespace util
