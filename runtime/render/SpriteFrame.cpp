/*
 * Maps points of a picture's untrimmed box, y up, to coordinates in its texture, y down, allowing
 * for trimming and for pictures stored turned.
 */
#include "runtime/render/SpriteFrame.h"

namespace rt {

SpriteFrame::SpriteFrame(Texture* texture) : SpriteFrame(texture, texture ? texture->rect() : Rect{}) {}

SpriteFrame::SpriteFrame(Texture* texture, Rect rect) : SpriteFrame(texture, rect, {0, 0}, rect.size()) {}

SpriteFrame::SpriteFrame(Texture* texture, Rect rect, Vec2 offset, Size untrimmedSize, bool rotated)
    : texture_(texture), rect_(rect), offset_(offset), size_(untrimmedSize), rotated_(rotated) {}

Rect SpriteFrame::pixelBox() const {
    return {size_.centre() + offset_ - rect_.size().centre(), rect_.size()};
}

Vec2 SpriteFrame::texCoordAt(Vec2 point) const {
    const Vec2 inside = point - pixelBox().origin();
    // For upright pixels of 10 by 20, the top left corner (0, 20) is stored at (0, 0), or at (20,
    // 0) when turned.
    const Vec2 stored = rotated_ ? Vec2{inside.y, inside.x} : Vec2{inside.x, rect_.height - inside.y};
    return (rect_.origin() + stored) / texture_->size().extent();
}

} // namespace rt
