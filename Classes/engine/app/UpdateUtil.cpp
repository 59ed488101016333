#include "engine/app/UpdateUtil.h"

#include "engine/app/DataManagerBase.h"
#include "engine/util/Scramble.h"
#include "runtime/assets/Image.h"
#include "runtime/render/TextureCache.h"

namespace {

constexpr std::string_view PngSignature = "\x89PNG";
constexpr auto UpdateFiles = BrimloftHelper::PathType::Update;

std::string& scrambleKey() {
    static auto& key = *new std::string;
    return key;
}

} // namespace

void UpdateUtil::setCryptoKey(const std::string& key) {
    scrambleKey() = key;
    rt::EncodedImage::setUnscrambler(unscrambleImage);
}

std::string UpdateUtil::cryptoKey(const char* name) {
    const std::string& key = scrambleKey();
    const std::string path = name ? name : "";
    const std::string base = path.substr(path.rfind('/') + 1);
    return base + key.substr(std::min(base.size(), key.size()));
}

void UpdateUtil::unscrambleImage(const std::string& path, std::string& bytes) {
    if (!bytes.starts_with(PngSignature)) util::cryptoXOR(bytes, cryptoKey(path.c_str()));
}

rt::Texture* UpdateUtil::loadTexture(const std::string& path) {
    return rt::TextureCache::shared().load(path);
}

std::string UpdateUtil::getStringForKey(const std::string& key, const std::string& fallback) {
    return DataManagerBase::getStringForKey(key, fallback, UpdateFiles);
}

void UpdateUtil::setUserDefault(const std::string& key, const std::string& text) {
    DataManagerBase::setStringForKey(key, text, UpdateFiles);
}
