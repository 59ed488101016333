/*
 * Keeps a sprite's texture in step with a text and its style; every setter goes through one
 * template that typesets again only on a real change.
 */
#include "runtime/text/Label.h"

namespace rt {

Label::Label(std::string text, TextStyle style) : style_(std::move(style)) {
    setText(std::move(text));
}

Label::Label(std::string text, std::string font, float fontSize)
    : Label(std::move(text), TextStyle{std::move(font), fontSize}) {}

// The field must be `text_` or part of `style_`, since both are read again after the assignment.
// An emptied text yields a null texture.
template <class Value>
void Label::change(Value& field, Value value) {
    if (field == value) return;
    field = std::move(value);
    setTexture(typeset(text_, style_));
}

void Label::setText(std::string text) {
    change(text_, std::move(text));
}

void Label::setStyle(TextStyle style) {
    change(style_, std::move(style));
}

void Label::setFont(std::string font) {
    change(style_.font, std::move(font));
}

void Label::setFontSize(float points) {
    change(style_.fontSize, points);
}

void Label::setDimensions(Size dimensions) {
    change(style_.dimensions, dimensions);
}

void Label::setAlign(TextAlign align) {
    change(style_.align, align);
}

} // namespace rt
