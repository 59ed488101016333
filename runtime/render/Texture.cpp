/*
 * Creates a GL texture the first time its name is asked for, from a draw list, from pixels made
 * ahead or from the source function. `glName` chooses among them, and `createStorage` does the GL
 * work for all three.
 */
#include "runtime/render/Texture.h"

#include "runtime/render/DrawList.h"
#include "runtime/render/PendingPixels.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace rt {

Texture::Texture(Size size, Source source) : size_(size), source_(std::move(source)) {}

Texture::Texture(const EncodedImage& image)
    : Texture({image.width(), image.height()}, [image] { return pixelsOf(image); }) {}

Texture::Texture(Size size, std::shared_ptr<const DrawList> drawing)
    : size_(size), drawing_(std::move(drawing)) {}

Texture::~Texture() {
    if (const GLuint name = handle_.name()) glDeleteTextures(1, &name);
}

Texture* Texture::white() {
    // Never freed, so no destructor calls GL as the program exits.
    static const auto& texture = *new Ref(new Texture({2, 2}, [] {
        Image image(2, 2);
        std::ranges::fill(image.rgba, 255);
        return image;
    }));
    return texture;
}

Image Texture::pixelsOf(const EncodedImage& image) {
    return image.decode(EncodedImage::Alpha::Premultiplied);
}

unsigned Texture::glName() {
    if (handle_.name()) return handle_.name();
    if (drawing_) {
        // The storage must exist first, since the list is drawn into it by name.
        createStorage(static_cast<int>(size_.width), static_cast<int>(size_.height), nullptr);
        gpu::drawToTexture(*drawing_, handle_.name(), size_);
    } else if (pending_) {
        upload(pending_->take());
        // Pending pixels serve one upload; if the name is lost later, the source makes them again.
        pending_.reset();
    } else {
        upload(source_());
    }
    return handle_.name();
}

void Texture::upload(const Image& premultiplied) {
    // GL shows a texture without storage as opaque black.
    if (premultiplied.empty()) return upload(Image(1, 1));
    createStorage(premultiplied.width, premultiplied.height, premultiplied.rgba.data());
}

void Texture::setSmooth(bool smooth) {
    smooth_ = smooth;
    // Before the first upload the flag is only kept, and `createStorage` applies it.
    if (handle_.name()) applySampling();
}

void Texture::applySampling() const {
    glBindTexture(GL_TEXTURE_2D, handle_.name());
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, smooth_ ? GL_LINEAR : GL_NEAREST);
}

void Texture::createStorage(int width, int height, const void* pixels) {
    GLuint name = handle_.name();
    // An existing name is reused, so a second upload replaces the pixels in place.
    if (!name) glGenTextures(1, &name);
    handle_ = gpu::Handle(name);
    // Also binds the texture, which the calls below depend on. OpenGL ES 2 samples sizes that are
    // not powers of two only with clamped edges and a filter without mipmaps.
    applySampling();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

} // namespace rt
