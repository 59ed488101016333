#include "runtime/ui/Label.h"

#include "runtime/text/Label.h"

namespace rt::ui {

Label::Label() : Label(std::string()) {}

Label::Label(const std::string& text, float fontSize)
    : textNode_(
          make<rt::Label>(text, TextStyle{{}, fontSize, {}, TextAlign::Centre, VerticalAlign::Centre})) {
    addSkin(textNode_);
    fitToText();
}

const std::string& Label::text() const {
    return textNode_->text();
}

void Label::setText(const std::string& text) {
    textNode_->setText(text);
    fitToText();
}

void Label::setFontSize(float size) {
    textNode_->setFontSize(size);
    fitToText();
}

void Label::setArea(Size area) {
    textNode_->setDimensions(area);
    fitToText();
}

void Label::fitToText() {
    const Size area = textNode_->style().dimensions;
    const Size text = textNode_->size();
    setSize({area.width > 0 ? area.width : text.width, area.height > 0 ? area.height : text.height});
}

void Label::onResized() {
    textNode_->setAnchor(anchor());
}

Widget* Label::copyKind() const {
    auto* copy = make<Label>();
    copy->textNode_->setStyle(textNode_->style());
    copy->setText(text());
    return copy;
}

} // namespace rt::ui
