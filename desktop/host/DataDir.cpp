#include "desktop/host/DataDir.h"

#include "desktop/host/Failure.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace desktop {
namespace {

fs::path usersFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "tidewyn";
    if (const char* home = std::getenv("HOME")) return fs::path(home) / ".local/share/tidewyn";
    throw Failure("neither XDG_DATA_HOME nor HOME is set; give --data-dir");
}

/// Named after the process, so that a run which replaces itself with a new launch finds it again.
fs::path temporaryFolder() {
    return fs::temp_directory_path() / ("tidewyn-" + std::to_string(getuid()) + "-" + std::to_string(getpid()));
}

} // namespace

DataDir::DataDir(const Options& options) : temporary_(options.dataDir.empty() && options.headless) {
    const fs::path folder = temporary_ ? temporaryFolder() : options.dataDir.empty() ? usersFolder() : fs::path(options.dataDir);
    path_ = fs::absolute(folder) / "";

    std::error_code error;
    fs::create_directories(path_, error);
    if (error || access(path_.c_str(), W_OK) != 0) throw Failure("cannot write to the data folder " + path_);
}

DataDir::~DataDir() {
    std::error_code ignored;
    if (temporary_) fs::remove_all(path_, ignored);
}

} // namespace desktop
