#pragma once

#include "runtime/ui/Widget.h"

namespace rt {
class Label;
}

namespace rt::ui {

/// A widget that shows a text in a system font, in the widget's colour. Its size is that of its area, when it
/// has one, and otherwise that of the text.
class Label final : public Widget {
public:
    Label();
    explicit Label(const std::string& text, float fontSize = defaultFontSize);

    static constexpr float defaultFontSize = 24;

    const std::string& text() const;
    void setText(const std::string& text);
    void setFontSize(float size);
    /// The box that the text wraps and is aligned in. A height of 0 grows with the text.
    void setArea(Size area);

    /// The text node, for its font and alignment. It is no child; it lies at (0, 0) with the widget's anchor.
    rt::Label* textNode() const { return textNode_; }

private:
    void fitToText();
    void onResized() override;
    Widget* copyKind() const override;

    Ref<rt::Label> textNode_;
};

} // namespace rt::ui
