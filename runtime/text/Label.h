#pragma once

#include "runtime/scene/Sprite.h"
#include "runtime/text/TextStyle.h"

namespace rt {

/// A text in a system font, in the node's colour, anchored at its centre. Its size is that of the text, or
/// its dimensions where it has any; an emptied label has no size but keeps its style.
class Label : public Sprite {
public:
    explicit Label(std::string text = {}, TextStyle style = {});
    Label(std::string text, std::string font, float fontSize);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setFont(std::string font);
    void setFontSize(float points);
    void setDimensions(Size dimensions);
    void setAlign(TextAlign align);

private:
    template <class Value>
    void change(Value& field, Value value);

    std::string text_;
    TextStyle style_;
};

} // namespace rt
