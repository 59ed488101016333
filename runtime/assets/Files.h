#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Finds and reads the game's files.
///
/// A relative name is looked for in each search path in turn and last in the package's root. Nothing is
/// remembered, so a file that appears in an earlier path wins at once. Safe from any thread.
namespace rt::files {

/// The read-only folder that the game was shipped in. The host sets it.
void setPackageRoot(std::string folder);
/// Ends in "/".
std::string packageRoot();

/// The folder for saves and downloads. The host sets it; it is made when missing.
void setWritableDir(std::string folder);
/// Ends in "/".
std::string writableDir();

/// Each is absolute, or relative to the package's root.
void setSearchPaths(std::vector<std::string> paths);
/// As they were given.
std::vector<std::string> searchPaths();

/// Where the name is found; an absolute or an unknown name comes back as it is.
std::string fullPath(std::string_view name);
/// True for folders too.
bool exists(std::string_view name);

/// The exact bytes; nothing, and no log line, when the file cannot be read.
std::optional<std::string> read(std::string_view name);
/// Like `read` for a file that the content must have: logs a fault when it cannot be read.
std::optional<std::string> require(std::string_view name);

/// Up to and including the last "/"; empty when there is none.
std::string folderOf(std::string_view path);

} // namespace rt::files
