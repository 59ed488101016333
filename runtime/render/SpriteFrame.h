#pragma once

#include "runtime/render/Texture.h"

namespace rt {

/// A picture that is a part of a texture, perhaps trimmed of its transparent rim. It never changes.
class SpriteFrame final : public Object {
public:
    /// The whole texture.
    explicit SpriteFrame(Texture* texture);
    SpriteFrame(Texture* texture, Rect rect);
    SpriteFrame(Texture* texture, Rect rect, Vec2 offset, Size untrimmedSize, bool rotated = false);

    Texture* texture() const { return texture_; }
    /// Where the pixels lie in the texture, y down. The size is that of the upright picture.
    Rect rect() const { return rect_; }
    /// Whether the sheet stores the picture turned a quarter clockwise.
    /// From the centre of the untrimmed box to the centre of the pixels, y up.
    Vec2 offset() const { return offset_; }
    /// The untrimmed size, which a sprite takes as its own.
    Size size() const { return size_; }

    /// Where the pixels lie in the untrimmed box, y up. They may reach outside it.
    Rect pixelBox() const;
    /// The texture coordinate of a point of the untrimmed box.
    Vec2 texCoordAt(Vec2 point) const;

private:
    Ref<Texture> texture_;
    Rect rect_;
    Vec2 offset_{0, 0};
    Size size_;
    bool rotated_ = false;
};

} // namespace rt
