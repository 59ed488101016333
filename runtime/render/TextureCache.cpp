#include "runtime/render/TextureCache.h"

#include "runtime/assets/Files.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/Worker.h"
#include "runtime/render/PendingPixels.h"

#include <mutex>
#include <semaphore>
#include <vector>

namespace rt {
namespace {

/// In game seconds, how long pixels that were decoded ahead wait for the draw that needs them: long enough
/// for a screen that is being built, short enough that a picture that stays hidden soon costs no memory
/// again.
constexpr float pendingSeconds = 1;

/// The first screen waits for its pictures, and one decoder alone leaves most of them to the draw itself.
constexpr std::ptrdiff_t decoders = 3;

/// A simulation seldom draws, so decoding ahead would only slow it down.
bool decodesAhead() {
    return gpu::hasContext() && !clock::isSimulated();
}

/// The package does not change under a running game, so a texture reads its file again after a lost context
/// rather than keep the bytes. Any other file, a download or an update, may be gone by then.
Texture* makeTexture(const std::string& file, const EncodedImage& image) {
    const std::string path = files::fullPath(file);
    const bool shipped = path.starts_with(files::packageRoot()) && !path.starts_with(files::writableDir());
    if (!shipped) return make<Texture>(image);
    return make<Texture>(Size(image.width(), image.height()), [path] {
        const auto again = EncodedImage::read(path);
        return again ? Texture::pixelsOf(*again) : Image();
    });
}

/// Pixels to make ahead for the next upload.
std::shared_ptr<PendingPixels> pendingFor(Texture& texture, const EncodedImage& image) {
    auto pixels = std::make_shared<PendingPixels>([image] { return Texture::pixelsOf(image); });
    texture.setPendingPixels(pixels);
    return pixels;
}

/// Pictures that a screen is asking for as it is built, for a few workers at a time, since a decoder holds
/// its picture twice while it works. The latest is taken first, since the earlier ones belong to what was
/// built before and are either drawn by now, and so decoded by the draw itself, or not needed yet.
class Lane final {
public:
    static Lane& shared() {
        static auto& lane = *new Lane;
        return lane;
    }

    void decode(std::shared_ptr<PendingPixels> pixels, std::function<void()> done) {
        {
            const std::scoped_lock lock(mutex_);
            waiting_.push_back(pixels);
        }
        Worker::submit([this] { decodeLatest(); }, std::move(done));
    }

private:
    void decodeLatest() {
        decoders_.acquire();
        std::shared_ptr<PendingPixels> latest;
        {
            const std::scoped_lock lock(mutex_);
            latest = waiting_.back().lock();
            waiting_.pop_back();
        }
        if (latest) latest->make(); // Else its texture has let go of it.
        decoders_.release();
    }

    std::counting_semaphore<> decoders_{decoders};
    std::mutex mutex_;
    std::vector<std::weak_ptr<PendingPixels>> waiting_;
};

} // namespace

TextureCache& TextureCache::shared() {
    static auto& cache = *new TextureCache;
    return cache;
}

Texture* TextureCache::load(const std::string& file) {
    if (Texture* cached = find(file)) return cached;
    const auto image = EncodedImage::read(file);
    if (!image) return nullptr;
    Texture* texture = makeTexture(file, *image);
    if (eager_ && decodesAhead()) {
        // Watched, not held: a picture that is let go before a worker comes to it is skipped.
        Lane::shared().decode(pendingFor(*texture, *image), [texture = Weak(texture)] {
            if (!texture || !texture->hasPendingPixels()) return;
            Scheduler::shared().after(texture, "pending", pendingSeconds,
                                      [texture = texture.get()] { texture->dropPendingPixels(); });
        });
    }
    add(file, texture);
    return texture;
}

void TextureCache::loadAsync(const std::string& file, std::function<void(Texture*)> done) {
    Ref<Texture> cached = find(file);
    const auto image = cached ? std::nullopt : EncodedImage::read(file);
    Ref<Texture> made = image ? makeTexture(file, *image) : nullptr;

    auto finish = [this, file, cached, made, done = std::move(done)] {
        Ref<Texture> texture = find(file);
        if (!texture && (cached || made)) {
            texture = cached ? cached : made;
            // Without a context to take them, they would be held until the picture is first drawn.
            if (texture->hasPendingPixels() && gpu::hasContext())
                texture->glName();
            else
                texture->dropPendingPixels();
            add(file, texture);
        }
        if (done) done(texture);
    };
    if (made && decodesAhead())
        Worker::submit([pixels = pendingFor(*made, *image)] { pixels->make(); }, std::move(finish));
    else
        Worker::submit([] {}, std::move(finish));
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
