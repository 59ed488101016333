#pragma once

#include "runtime/ui/Image.h"

namespace rt::ui {

class Label;

/// A line of typed text over a picture. A tap starts the editing; the return key, or leaving the scene, ends
/// it. Touchable from the start.
class TextField final : public Image {
public:
    TextField();

    /// Called for what the player types, not for `setText`.
    std::function<void(const std::string& text)> onTextChanged;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// Shown, paler, while there is no text.
    void setPlaceholder(std::string text);
    /// In characters; 0 is no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    /// Whether typed letters a to z become capitals.
    void setCapitalises(bool capitalises) { capitalises_ = capitalises; }
    void setTextColor(Color color);

    void beginEditing();
    void endEditing();

    void onExit() override;

private:
    void type(std::string_view typed);
    void refresh();

    void onClicked() override { beginEditing(); }
    void onResized() override;
    Widget* copyKind() const override;

    Ref<Label> label_;
    std::string text_;
    std::string placeholder_;
    int maxLength_ = 0;
    bool capitalises_ = false;
    bool editing_ = false;
};

} // namespace rt::ui
