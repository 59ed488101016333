/*
 * Turns files below a folder into replies, with `NotFound` for whatever cannot be read.
 * `serveFileList` goes through `serveFile` for the pack's own list and version, and builds a list
 * from the files on disk when the pack has none.
 */
#include "desktop/servers/StaticFiles.h"

#include "engine/app/Update.h"
#include "engine/util/JsonHelper.h"
#include "runtime/assets/Files.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace desktop {

Reply serveFile(const fs::path& root, const std::string& relativePath) {
    const fs::path path = fs::path(relativePath).lexically_normal();
    // Normalizing leaves ".." only at the front: "a/../../b" becomes "../b" and is refused, while
    // "a/../b" becomes "b" and is served.
    if (path.empty() || path.is_absolute() || *path.begin() == "..") return {Reply::NotFound};
    const std::optional<std::string> bytes = rt::files::read((root / path).string());
    return bytes ? Reply{.body = *bytes} : Reply{Reply::NotFound};
}

Reply serveFileList(const fs::path& updatePack) {
    if (const Reply own = serveFile(updatePack, "res-ver/filelist.txt"); own.status == Reply::Ok) return own;

    Update::Version version;
    // Each entry below carries the version's levels, so without a version that can be read there
    // is no list.
    if (!version.set(serveFile(updatePack, "res-ver/version.txt").body)) return {Reply::NotFound};

    const fs::path resources = updatePack / "res";
    std::map<std::string, JsonHelper::Document> entries;
    // With an error code, a missing res/ makes the iterator start at its end instead of throwing,
    // and the list has no entries.
    std::error_code ignored;
    for (const fs::path& path : fs::recursive_directory_iterator(resources, ignored)) {
        struct stat status {};
        // The iterator yields directories too, and only regular files belong in the list.
        if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        entries[path.lexically_relative(resources)]
            .setValue("ts", status.st_mtime)
            .setValue("s", status.st_size)
            .setValue("b", version.levels);
    }
    JsonHelper::Document list;
    value_to_json(list, list.root(), entries);
    return {.body = list.toString()};
}

} // namespace desktop
