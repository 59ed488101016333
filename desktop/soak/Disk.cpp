/*
 * Defines `write`, `fsync` and `rename` anew, so that calls on the game's files pass a watcher
 * that may look on or make them fail. Until `watch` has been called on a thread, and for files
 * that are not watched, they hand over to the system's own functions. A refused call returns -1
 * and sets `errno`, as a real failure would.
 */
#include "desktop/soak/Disk.h"

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <unistd.h>

namespace desktop::soak::disk {
namespace {

struct Watch {
    std::string storage;
    Watcher watcher;
};

/// The game writes on its main thread alone, and that is the one which asks to watch.
thread_local const Watch* current = nullptr;

// The added slash lets the storage folder itself match, while a neighbour that merely begins with
// its name does not: with "/tmp/a/", "/tmp/a" matches and "/tmp/ab" does not.
bool isWatched(const std::string& path) {
    const std::string& storage = current->storage;
    return (path + "/").starts_with(storage) && !path.starts_with(storage + "server") &&
           !path.starts_with(storage + "phone.");
}

bool isWatched(int descriptor) {
    std::error_code ignored;
    // A pipe's link reads like "pipe:[42]", which is no path in the storage, so pipes and sockets
    // go unwatched.
    return isWatched(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored));
}

int refuse(int reason) {
    errno = reason;
    return -1;
}

template <class Function>
Function* original(const char* name) {
    // RTLD_NEXT searches the libraries after this program. A plain call by name would come back to
    // the function defined here and never end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

void watch(const std::string& storage, Watcher watcher) {
    // The links in /proc name resolved paths, so the storage must be resolved too. Appending ""
    // leaves it with the closing slash that `isWatched` relies on.
    current = new Watch{std::filesystem::canonical(storage) / "", std::move(watcher)};
}

extern "C" ssize_t write(int descriptor, const void* bytes, std::size_t count) {
    static const auto systems = original<ssize_t(int, const void*, std::size_t)>("write");
    if (!current || !isWatched(descriptor)) return systems(descriptor, bytes, count);

    current->watcher.onChange(); // The file has been opened.
    // Five bytes are written as two and three, a single one as none and one. The rest starts at
    // what was really written, so a short first half loses nothing.
    const ssize_t half = systems(descriptor, bytes, count / 2);
    if (half < 0) return half;
    current->watcher.onChange();
    // Refused only now, so that the first half stays in the file as it does when a disk fills up.
    if (!current->watcher.permits(Call::Write)) return refuse(ENOSPC);
    const ssize_t rest = systems(descriptor, static_cast<const char*>(bytes) + half, count - half);
    return rest < 0 ? rest : half + rest;
}

/// What a process has written outlasts it in any case, so the time for a real sync is saved.
extern "C" int fsync(int descriptor) {
    static const auto systems = original<int(int)>("fsync");
    if (!current || !isWatched(descriptor)) return systems(descriptor);

    current->watcher.onChange();
    return current->watcher.permits(Call::Sync) ? 0 : refuse(EIO);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto systems = original<int(const char*, const char*)>("rename");
    // The target need not exist yet, which `weakly_canonical` allows and `canonical` does not.
    if (!current || !isWatched(std::filesystem::weakly_canonical(to))) return systems(from, to);
    if (!current->watcher.permits(Call::Rename)) return refuse(EIO);

    const int result = systems(from, to);
    // A rename that failed has changed nothing to tell of.
    if (result == 0) current->watcher.onChange();
    return result;
}

} // namespace desktop::soak::disk
