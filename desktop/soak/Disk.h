#pragma once

#include <functional>
#include <string>

/// Stands between the game and the system: this program's own `write`, `fsync` and `rename` take the place of
/// the C library's in every library that it loads.
namespace desktop::soak::disk {

enum class Call { Write, Sync, Rename };

/// Hears of each call on the game's files.
struct Watcher {
    /// False makes the call fail; a write, when half of it is done.
    std::function<bool(Call)> permits;
    /// Before and in the middle of a write, at a sync, and after a rename.
    std::function<void()> onChange;
};

/// For the rest of the process. The files of the Java side and of the servers are not the game's.
void watch(const std::string& storage, Watcher watcher);

} // namespace desktop::soak::disk
