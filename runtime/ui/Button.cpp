#include "runtime/ui/Button.h"

#include "runtime/ui/Label.h"

namespace rt::ui {

Button::Button() {
    setTouchable(true);
}

void Button::setHighlighted(bool highlighted) {
    if (!pressedImage_.empty()) showInstead(highlighted ? pressedImage_ : imageName());
}

void Button::setTitle(const std::string& text) {
    title().setText(text);
}

Label& Button::title() {
    if (!title_) {
        title_ = make<Label>();
        addSkin(title_);
        onResized();
    }
    return *title_;
}

void Button::onResized() {
    Image::onResized();
    if (title_) title_->setPosition(localBounds().centre());
}

Widget* Button::copyKind() const {
    auto* copy = make<Button>();
    copyImageTo(*copy);
    copy->pressedImage_ = pressedImage_;
    if (title_) {
        copy->title_ = static_cast<Label*>(title_->clone());
        copy->addSkin(copy->title_);
    }
    return copy;
}

} // namespace rt::ui
