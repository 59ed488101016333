#pragma once

#include "runtime/render/Paint.h"
#include "runtime/render/SpriteFrame.h"
#include "runtime/scene/Node.h"

namespace rt {

/// The colour, opacity and program that a node is shown with.
Paint paintOf(const Node& node, Blend blend = Blend::Normal);

/// Shows a frame and takes its untrimmed size. Anchored at its centre; without a frame it draws nothing.
///
/// The makers never give null: what cannot be found is logged and makes an empty sprite. To learn of a
/// failure, look at `frame`.
class Sprite : public Node {
public:
    explicit Sprite(SpriteFrame* frame = nullptr);

    static Sprite* fromFrame(SpriteFrame* frame);
    static Sprite* fromFrameName(const std::string& name);
    static Sprite* fromFile(const std::string& file);
    /// The cached frame of that name, or else the image file.
    static Sprite* named(const std::string& frameOrFile);
    static Sprite* fromTexture(Texture* texture);
    /// `rect` is in the texture, y down.
    static Sprite* fromTexture(Texture* texture, Rect rect);

    SpriteFrame* frame() const { return frame_; }
    Texture* texture() const { return frame_ ? frame_->texture() : nullptr; }

    /// These change the picture and the size and keep all else. On failure the sprite is left empty.
    void setFrame(SpriteFrame* frame);
    bool setFrameName(const std::string& name);
    bool setFile(const std::string& file);
    bool setImage(const std::string& frameOrFile);
    void setTexture(Texture* texture);

    /// Mirrors the picture within its box; children stay as they are.
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<SpriteFrame> frame_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace rt
