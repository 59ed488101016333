#pragma once

#include "runtime/ui/Image.h"

namespace rt::ui {

class Label;

/// An image that is touchable from the start, with an optional title and a second picture for being pressed.
class Button final : public Image {
public:
    Button();

    void setPressedImage(std::string name) { pressedImage_ = std::move(name); }
    /// Shows the pressed picture or the normal one, as a finger does.
    void setHighlighted(bool highlighted);

    void setTitle(const std::string& text);
    /// The label in the button's middle; made, empty, at the first call.
    Label& title();

private:
    void onPressedChanged() override { setHighlighted(isPressed()); }
    void onResized() override;
    Widget* copyKind() const override;

    std::string pressedImage_;
    Ref<Label> title_;
};

} // namespace rt::ui
