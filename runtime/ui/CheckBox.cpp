#include "runtime/ui/CheckBox.h"

namespace rt::ui {

CheckBox::CheckBox() : CheckBox(make<Image>()) {
    setChecked(false);
}

CheckBox::CheckBox(Image* mark) : mark_(mark) {
    setTouchable(true);
    addSkin(mark_);
}

bool CheckBox::isChecked() const {
    return mark_->isVisible();
}

void CheckBox::setChecked(bool checked) {
    mark_->setVisible(checked);
}

void CheckBox::setMarkImage(const std::string& name) {
    mark_->setImage(name);
}

void CheckBox::onClicked() {
    setChecked(!isChecked());
    if (const auto handler = onToggle) handler(isChecked());
}

void CheckBox::onResized() {
    Image::onResized();
    mark_->setPosition(localBounds().centre());
}

Widget* CheckBox::copyKind() const {
    auto* copy = make<CheckBox>(static_cast<Image*>(mark_->clone()));
    copyImageTo(*copy);
    return copy;
}

} // namespace rt::ui
