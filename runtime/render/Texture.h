#pragma once

#include "runtime/assets/Image.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"
#include "runtime/render/Gpu.h"

#include <functional>
#include <memory>

namespace rt {

struct DrawList;
class PendingPixels;

/// A picture to draw with, smoothly sampled. One of its pixels is one design point.
///
/// It knows how to make its pixels and does so only when it is first drawn, and again after a lost context:
/// making one is cheap and needs no GL. Its first pixels may also be made ahead, on another thread.
class Texture final : public Object {
public:
    /// Makes premultiplied pixels.
    using Source = std::function<Image()>;

    Texture(Size size, Source source);
    /// Keeps the image's bytes, to decode them whenever its pixels are needed.
    explicit Texture(const EncodedImage& image);
    /// Shows what the list draws between (0, 0) and `size`, on a transparent ground.
    Texture(Size size, std::shared_ptr<const DrawList> drawing);
    ~Texture() override;

    /// Opaque white, for plain colours.
    static Texture* white();

    Size size() const { return size_; }
    Rect rect() const { return {Vec2{0, 0}, size_}; }

    /// Off, it is sampled at the nearest pixel.
    void setSmooth(bool smooth);

    /// Premultiplied, as textures hold them. Safe from any thread.
    static Image pixelsOf(const EncodedImage& image);

    /// Pixels that are being made ahead, which the next upload takes in place of the source's.
    void setPendingPixels(std::shared_ptr<PendingPixels> pixels) { pending_ = std::move(pixels); }
    /// Lets go of them, if no upload has taken them yet: the source makes them again when they are needed.
    void dropPendingPixels() { pending_.reset(); }
    bool hasPendingPixels() const { return pending_ != nullptr; }

    // The GPU's side.

    /// Its name in the current context; the first call there uploads it.
    unsigned glName();
    /// Gives it these pixels in the current context.
    void upload(const Image& premultiplied);

private:
    void createStorage(int width, int height, const void* pixels);
    void applySampling() const;

    Size size_;
    Source source_;
    std::shared_ptr<const DrawList> drawing_;
    std::shared_ptr<PendingPixels> pending_;
    gpu::Handle handle_;
    bool smooth_ = true;
};

} // namespace rt
