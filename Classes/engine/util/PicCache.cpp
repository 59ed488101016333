#include "engine/util/PicCache.h"

#include "Config.h"
#include "engine/social/Social.h"
#include "engine/util/EngineUtil.h"
#include "engine/util/FileUtil.h"
#include "engine/util/StringUtil.h"
#include "runtime/assets/Image.h"

namespace {

/// Empty unless it is a web address. The cache lies on the search path, where a photo that a stranger has
/// named "mail.json" would shadow the game's own file.
std::string photoUrl(const std::string& id) {
    const Social* social = Social::shared();
    const std::string url =
        (social->getMe().getId() == id ? social->getMe() : social->getFriend(id)).getPhoto();
    return url.starts_with("http://") || url.starts_with("https://") ? url : "";
}

std::string cacheFile(std::string url) {
    util::replace(url, '/', '-');
    util::replace(url, ':', '-');
    return Config::shared()->settings["path_tmp"] + url;
}

/// Anything but a whole picture leaves the cache as it is.
bool store(const std::string& bytes, const std::string& path) {
    const auto image = rt::EncodedImage::fromBytes(bytes, path);
    return image && !image->decode().empty() && util::file::writeToPath(path, bytes) == util::file::Done;
}

} // namespace

PicCache* PicCache::shared() {
    static auto* instance = new PicCache;
    return instance;
}

bool PicCache::hasPhoto(const std::string& id) const {
    return !photoUrl(id).empty();
}

std::string PicCache::cachedPath(const std::string& id) const {
    const std::string path = cacheFile(photoUrl(id));
    return hasPhoto(id) && util::file::exist(path) ? path : "";
}

void PicCache::getPicFromInternet(const std::string& id, PathCallback onPath) {
    if (!onPath) onPath = [](const std::string&) {};
    if (!hasPhoto(id)) return onPath({});
    const std::string url = photoUrl(id);
    if (const std::string cached = cachedPath(id); !cached.empty()) onPath(cached);

    EngineUtil::httpGetRequest(url,
                               [path = cacheFile(url), onPath](const std::string* body, ErrorCode error) {
                                   rt::log("PicCache::callback: path = %s", path.c_str());
                                   onPath(error == ErrorCode::Success && store(*body, path) ? path : "");
                               });
}
