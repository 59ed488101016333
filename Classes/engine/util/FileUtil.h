#pragma once

#include <string>
#include <string_view>

/// Files by absolute path, or by name through the runtime's search paths.
namespace util {

std::string dirname(const std::string& path);
/// Makes a directory and its parents. 0 when it exists afterwards, -1 otherwise.
int makeDir(const char* path);
inline int makeDir(const std::string& path) {
    return makeDir(path.c_str());
}
/// Also true for a path into the application package, which contains "assets/".
bool isAbsolutePath(const char* path);

namespace file {

enum result_type { Done = 0, NotFound = 1, NotWritable = 2 };

bool exist(const std::string& path);
std::string fullpathForFile(const std::string& name);

/// Every byte of a file. A missing one reads as empty, and only then is `result` set.
std::string readFromPath(const std::string& path, result_type* result = nullptr);

/// Replaces a file as a whole: whenever the process dies, and however full the disk is, the path holds the
/// old bytes or the new ones. Every file that matters is written through here.
result_type writeToPath(const std::string& path, std::string_view bytes);

/// Renames over whatever is at `to`, durably.
bool move(const std::string& from, const std::string& to);
/// 0 when removed, -1 otherwise.
int removeForPath(const std::string& path);

} // namespace file
} // namespace util
