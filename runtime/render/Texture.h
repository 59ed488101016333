#pragma once

#include "runtime/assets/Image.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"
#include "runtime/render/Gpu.h"

#include <functional>
#include <memory>

namespace rt {

struct DrawList;

/// A picture to draw with, smoothly sampled. One of its pixels is one design point.
///
/// It knows how to make its pixels and does so only when it is first drawn, and again after a lost context:
/// making one is cheap and needs no GL.
class Texture final : public Object {
public:
    /// Makes premultiplied pixels.
    using Source = std::function<Image()>;

    Texture(Size size, Source source);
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

    // The GPU's side.

    /// Its name in the current context; the first call there uploads it.
    unsigned glName();
    /// Takes pixels that were decoded ahead of time.
    void upload(const Image& premultiplied);

private:
    void createStorage(int width, int height, const void* pixels);
    void applySampling() const;

    Size size_;
    Source source_;
    std::shared_ptr<const DrawList> drawing_;
    gpu::Handle handle_;
    bool smooth_ = true;
};

} // namespace rt
