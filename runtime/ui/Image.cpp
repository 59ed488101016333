#include "runtime/ui/Image.h"

#include "runtime/render/Renderer.h"
#include "runtime/scene/Sprite.h"

namespace rt::ui {

Image::Image() : sprite_(make<Sprite>()) {
    addSkin(sprite_);
}

Image::Image(const std::string& name) : Image() {
    setImage(name);
}

void Image::setImage(const std::string& name) {
    imageName_ = name;
    showInstead(name);
    if (keepsImageSize_ && sprite_->frame()) setSize(sprite_->size());
}

void Image::showInstead(const std::string& name) {
    if (name.empty())
        sprite_->setFrame(nullptr);
    else
        sprite_->setImage(name);
    Image::onResized();
}

void Image::setNineGrid(Insets insets) {
    insets_ = insets;
    keepsImageSize_ = false;
    sprite_->setVisible(false);
}

void Image::setFlipped(bool x, bool y) {
    sprite_->setFlippedX(x);
    sprite_->setFlippedY(y);
}

void Image::onResized() {
    sprite_->setAnchor(anchor());
    const Size natural = sprite_->size();
    if (natural.width > 0 && natural.height > 0) sprite_->setScale(size().extent() / natural.extent());
}

void Image::draw(Renderer& renderer, const Transform& toWorld) {
    if (const SpriteFrame* frame = sprite_->frame(); frame && insets_) {
        const auto [left, top, right, bottom] = *insets_;
        const Rect centre{left, top, frame->size().width - left - right, frame->size().height - top - bottom};
        const Vec2 mirror{sprite_->isFlippedX() ? -1 : 1, sprite_->isFlippedY() ? -1 : 1};
        const Transform mirrored{{mirror.x, 0}, {0, mirror.y}, localBounds().centre() * (1.f - mirror)};
        renderer.drawNineGrid(*frame, centre, localBounds(), toWorld * mirrored, paintOf(*this));
    }
    Widget::draw(renderer, toWorld);
}

void Image::copyImageTo(Image& copy) const {
    // The frame itself is shared, since its sheet may have been unloaded by now.
    copy.sprite_->setFrame(sprite_->frame());
    copy.imageName_ = imageName_;
    copy.setFlipped(sprite_->isFlippedX(), sprite_->isFlippedY());
    if (insets_) copy.setNineGrid(*insets_);
    copy.keepsImageSize_ = keepsImageSize_;
}

Widget* Image::copyKind() const {
    auto* copy = make<Image>();
    copyImageTo(*copy);
    return copy;
}

} // namespace rt::ui
