/*
 * Finds data files, with the update directory's copy ahead of the one on the search paths, and
 * reads them plain or through descrambling and decompression.
 */
#include "engine/app/DataManager.h"

#include "Config.h"
#include "engine/app/Update.h"
#include "engine/app/UpdateUtil.h"
#include "engine/util/FileUtil.h"
#include "engine/util/Scramble.h"

std::string DataManager::getRealPath(const std::string& name, int flags) {
    if (!(flags & SkipUpdates)) {
        const auto& settings = Config::shared()->settings;
        const auto directory = settings.find("path_update");
        // The setting and the name are joined as they are, so the setting must end with a slash.
        if (directory != settings.end() && util::file::exist(directory->second + name))
            return directory->second + name;
    }
    return util::file::exist(name) ? util::file::fullpathForFile(name) : std::string();
}

std::string DataManager::loadFile(const std::string& name, int flags) {
    const std::string path = getRealPath(name, flags);
    return path.empty() ? path : util::file::readFromPath(path);
}

std::string DataManager::loadFileCrypto(const std::string& name) {
    const std::string path = getRealPath(Config::CryptoDir + name);
    if (path.empty()) return loadFile(name);

    std::string bytes = util::file::readFromPath(path);
    // Undoes the scrambling before the compression; the key comes from the bare name, without
    // `CryptoDir`.
    util::cryptoXOR(bytes, UpdateUtil::cryptoKey(name.c_str()));
    return util::inflate(bytes);
}

int DataManager::getAvilibleLevel() {
    return static_cast<int>(Update::instance()->getCurVersion(true).levels);
}
