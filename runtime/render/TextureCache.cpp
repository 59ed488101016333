#include "runtime/render/TextureCache.h"

#include "runtime/assets/Files.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Worker.h"

namespace rt {

TextureCache& TextureCache::shared() {
    static auto& cache = *new TextureCache;
    return cache;
}

Texture* TextureCache::load(const std::string& file) {
    if (Texture* cached = find(file)) return cached;
    const auto image = EncodedImage::read(file);
    if (!image) return nullptr;
    auto* texture = make<Texture>(*image);
    add(file, texture);
    return texture;
}

void TextureCache::loadAsync(const std::string& file, std::function<void(Texture*)> done) {
    // A simulation seldom draws, so decoding ahead would only slow it down.
    const bool decodesAhead = gpu::hasContext() && !clock::isSimulated();
    Ref<Texture> cached = find(file);
    const auto image = cached ? std::nullopt : EncodedImage::read(file);
    const auto pixels = std::make_shared<Image>();

    auto decode = [image, pixels, decodesAhead] {
        if (!image || !decodesAhead) return;
        *pixels = image->decode();
        pixels->premultiply();
    };
    auto finish = [this, file, cached, image, pixels, done = std::move(done)] {
        Ref<Texture> texture = find(file);
        if (!texture && (cached || image)) {
            texture = cached ? cached.get() : make<Texture>(*image);
            if (!pixels->empty() && gpu::hasContext()) texture->upload(*pixels);
            add(file, texture);
        }
        if (done) done(texture);
    };
    Worker::submit(std::move(decode), std::move(finish));
}

Texture* TextureCache::find(const std::string& file) const {
    if (file == whiteKey) return Texture::white();
    const auto found = textures_.find(files::fullPath(file));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::add(const std::string& file, Texture* texture) {
    if (!texture) return;
    textures_[files::fullPath(file)] = texture;
    if (observer_) observer_(file);
}

void TextureCache::remove(const std::string& file) {
    textures_.erase(files::fullPath(file));
}

void TextureCache::clear() {
    textures_.clear();
}

} // namespace rt
