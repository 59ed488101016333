#pragma once

#include "desktop/host/Options.h"

namespace desktop {

/// The folder that stands in for the phone's storage. A headless run that names none gets a temporary one, so
/// that it neither depends on nor touches the user's own progress.
class DataDir final {
public:
    /// Throws `Failure` when the folder cannot be made or written.
    explicit DataDir(const Options& options);
    DataDir(const DataDir&) = delete;
    ~DataDir();

    /// Absolute, and ending in "/".
    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool temporary_ = false;
};

} // namespace desktop
