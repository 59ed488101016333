/*
 * Chooses the folder for the game's data, makes it and checks that it can be written. A folder
 * named in the options comes first, then a temporary one for a headless run, then the user's own.
 * Only the temporary one is removed at the end.
 */
#include "desktop/host/DataDir.h"

#include "desktop/host/Failure.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace desktop {
namespace {

fs::path usersFolder() {
    // An empty XDG_DATA_HOME counts as unset, and HOME is tried next.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "tidewyn";
    if (const char* home = std::getenv("HOME")) return fs::path(home) / ".local/share/tidewyn";
    throw Failure("neither XDG_DATA_HOME nor HOME is set; give --data-dir");
}

/// A run that replaces itself with a new launch finds its folder again. Its children do not, since the name
/// holds the process's id.
fs::path temporaryFolder() {
    constexpr const char* variable = "TIDEWYN_TEMPORARY_DIR";
    std::error_code error;
    // The dash behind the id matters to the prefix test below: without it, process 12 would accept
    // a folder made by process 123.
    const std::string stem = fs::temp_directory_path(error) / ("tidewyn-" + std::to_string(getpid()) + "-");
    if (const char* made = std::getenv(variable); made && std::string_view(made).starts_with(stem))
        return made;

    std::string folder = stem + "XXXXXX";
    if (error || !mkdtemp(folder.data())) throw Failure("cannot make a temporary folder; give --data-dir");
    // The environment and the process id both outlive an exec, which is how the next launch
    // recognises the folder.
    setenv(variable, folder.c_str(), true);
    return folder;
}

} // namespace

DataDir::DataDir(const Options& options) : temporary_(options.dataDir.empty() && options.headless) {
    const fs::path folder = temporary_                ? temporaryFolder()
                            : options.dataDir.empty() ? usersFolder()
                                                      : fs::path(options.dataDir);
    // Appending an empty name adds the closing "/" that path() promises.
    path_ = fs::absolute(folder) / "";

    std::error_code error;
    fs::create_directories(path_, error);
    // An existing folder passes the creation even when it is read-only, so writing is tested
    // separately.
    if (error || access(path_.c_str(), W_OK) != 0) throw Failure("cannot write to the data folder " + path_);
}

DataDir::~DataDir() {
    std::error_code ignored;
    // Errors are dropped, as a destructor must not throw.
    if (temporary_) fs::remove_all(path_, ignored);
}

} // namespace desktop
