#pragma once

#include "desktop/servers/Reply.h"

#include <filesystem>

/// What the update and photo servers hand out.
namespace desktop {

/// A file below `root`, and never one outside it.
Reply serveFile(const std::filesystem::path& root, const std::string& relativePath);

/// An update pack's own res-ver/filelist.txt, or else a list that offers everything in res/ as new levels.
Reply serveFileList(const std::filesystem::path& updatePack);

} // namespace desktop
