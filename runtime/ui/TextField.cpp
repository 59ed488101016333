/*
 * Edits a line of UTF-8 text and shows it through a label skin. While the field has the focus,
 * `Input` hands typed text to `type`, which works on a copy, applies the limit and reports a real
 * change. `refresh` rebuilds the label from the text, the placeholder and the editing state.
 */
#include "runtime/ui/TextField.h"

#include "runtime/input/Input.h"
#include "runtime/ui/Label.h"

#include <algorithm>

namespace rt::ui {
namespace {

constexpr float fontSize = 28;
constexpr float margin = 18;
constexpr Color ink = Color::fromHex(0x4a3420);
constexpr int placeholderOpacity = 110;
constexpr const char* caret = "|";

bool startsCharacter(char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx. In C3 A9 (é) the first byte starts a
    // character and the second does not.
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

void dropLastCharacter(std::string& text) {
    while (!text.empty() && !startsCharacter(text.back())) text.pop_back();
    // The loop above took the continuation bytes; this takes the lead byte, so é goes as a whole.
    if (!text.empty()) text.pop_back();
}

} // namespace

TextField::TextField() : label_(make<Label>("", fontSize)) {
    setTouchable(true);
    label_->setAnchor({0, 0.5f});
    label_->setColor(ink);
    addSkin(label_);
}

void TextField::setText(std::string text) {
    text_ = std::move(text);
    refresh();
}

void TextField::setPlaceholder(std::string text) {
    placeholder_ = std::move(text);
    refresh();
}

void TextField::setTextColor(Color color) {
    label_->setColor(color);
}

void TextField::beginEditing() {
    editing_ = true;
    Input::shared().focusText(this, [this](std::string_view typed) { type(typed); });
    refresh();
}

void TextField::endEditing() {
    // Only a field that is editing gives up the focus; further calls do nothing.
    if (!std::exchange(editing_, false)) return;
    Input::shared().blurText(this);
    refresh();
}

void TextField::onExit() {
    // `Input` holds a callback with a bare `this`, so the focus is given up on leaving the scene.
    endEditing();
    Image::onExit();
}

void TextField::type(std::string_view typed) {
    // A field that was hidden, disabled or made untouchable drops the input and stops editing.
    if (!isTouchable() || !isOnScreen(*this)) return endEditing();

    const std::size_t lineEnd = typed.find('\n');
    std::string text = text_;
    // Without a newline the whole input is used; otherwise what follows it is dropped, so "ab\ncd"
    // adds "ab".
    for (const char byte : typed.substr(0, lineEnd)) {
        if (byte == '\b')
            dropLastCharacter(text);
        else
            text += capitalises_ && byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 'a' + 'A') : byte;
    }
    // Counts characters, not bytes. `setText` has no limit, so a longer text set there is cut at
    // the next input.
    while (maxLength_ > 0 && std::ranges::count_if(text, startsCharacter) > maxLength_)
        dropLastCharacter(text);

    if (lineEnd != std::string_view::npos) endEditing();
    // A backspace in an empty field, for example, calls no handler.
    if (text == text_) return;
    setText(text);
    if (const auto handler = onTextChanged) handler(text);
}

void TextField::refresh() {
    const bool showsPlaceholder = text_.empty() && !editing_;
    label_->setText(showsPlaceholder ? placeholder_ : text_ + (editing_ ? caret : ""));
    label_->setOpacity(showsPlaceholder ? placeholderOpacity : 255);

    const Rect box = localBounds();
    // At least 1, so the scale below cannot divide by zero on a narrow field.
    const float room = std::max(box.width - 2 * margin, 1.f);
    label_->setPosition({box.x + margin, box.centre().y});
    // Shrinks but never enlarges: with room for 200, a label 400 wide gets 0.5 and one 150 wide
    // gets 1.
    label_->setScale(room / std::max(label_->size().width, room));
}

void TextField::onResized() {
    Image::onResized();
    refresh();
}

Widget* TextField::copyKind() const {
    auto* copy = make<TextField>();
    copyImageTo(*copy);
    // Set directly, without a redraw; the label catches up at the copy's next `refresh`. The
    // editing state and the handler are not copied.
    copy->text_ = text_;
    copy->placeholder_ = placeholder_;
    copy->maxLength_ = maxLength_;
    copy->capitalises_ = capitalises_;
    copy->setTextColor(label_->color());
    return copy;
}

} // namespace rt::ui
