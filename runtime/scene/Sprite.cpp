/*
 * Shows one frame, which may come from a name, a file or a texture. The makers resolve their
 * source to a frame or null and end in the constructor, and the setters end in setFrame, so
 * picture and size change together there. Drawing reads the frame, the flips and the blend afresh
 * each time.
 */
#include "runtime/scene/Sprite.h"

#include "runtime/render/FrameCache.h"
#include "runtime/render/Renderer.h"

namespace rt {

Paint paintOf(const Node& node, Blend blend) {
    return {node.shownColor(), node.shownOpacity(), blend, node.program()};
}

Sprite::Sprite(SpriteFrame* frame) {
    setAnchor(centreAnchor);
    setFrame(frame);
}

Sprite* Sprite::fromFrame(SpriteFrame* frame) {
    return make<Sprite>(frame);
}

Sprite* Sprite::fromFrameName(const std::string& name) {
    return fromFrame(FrameCache::shared().require(name));
}

Sprite* Sprite::fromFile(const std::string& file) {
    return fromFrame(FrameCache::wholeFile(file));
}

Sprite* Sprite::named(const std::string& frameOrFile) {
    return fromFrame(FrameCache::shared().frameOrFile(frameOrFile));
}

Sprite* Sprite::fromTexture(Texture* texture) {
    return fromTexture(texture, texture ? texture->rect() : Rect{});
}

Sprite* Sprite::fromTexture(Texture* texture, Rect rect) {
    return fromFrame(texture ? make<SpriteFrame>(texture, rect) : nullptr);
}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    // Without a frame the size drops to zero, so none is left over from the previous picture.
    setSize(frame ? frame->size() : Size{});
}

bool Sprite::setFrameName(const std::string& name) {
    setFrame(FrameCache::shared().require(name));
    // False when no frame was found; the old one is gone by then.
    return frame_;
}

bool Sprite::setFile(const std::string& file) {
    setFrame(FrameCache::wholeFile(file));
    return frame_;
}

bool Sprite::setImage(const std::string& frameOrFile) {
    setFrame(FrameCache::shared().frameOrFile(frameOrFile));
    return frame_;
}

void Sprite::setTexture(Texture* texture) {
    setFrame(texture ? make<SpriteFrame>(texture) : nullptr);
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (!frame_) return;
    // The picture takes the frame's size and not the node's, so a size set later does not stretch
    // it.
    Rect box{localBounds().origin(), frame_->size()};
    // Starting at the far edge with a negative width mirrors the picture in place: x 0 and width
    // 100 become x 100 and width -100. The y step keeps these values, so both flips combine.
    if (flippedX_) box = {box.maxX(), box.y, -box.width, box.height};
    if (flippedY_) box = {box.x, box.maxY(), box.width, -box.height};
    renderer.drawFrame(*frame_, box, toWorld, paintOf(*this, blend_));
}

} // namespace rt
