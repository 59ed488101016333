/*
 * Holds one text as a single content child and replaces that child whenever the text changes.
 * Glyph sprites are tried first; if the font cannot draw the whole text, a system-font label takes
 * over. The node then takes the content's size and shifts the content to suit its anchor.
 */
#include "engine/fontfactory/FontNode.h"

#include "engine/fontfactory/CustomTextFac.h"
#include "engine/fontfactory/FontChangeLine.h"
#include "runtime/text/Label.h"

namespace {

constexpr int opacityWithoutText = 32;

} // namespace

FontNode::FontNode(const std::shared_ptr<FontLibrary>& library, std::string fontName, const std::string& text,
                   int width, char align, int lineSpace, int charSpace)
    : library(library), fontName(std::move(fontName)), width(width), align(align), lineSpace(lineSpace),
      charSpace(charSpace) {
    setOrigin(Origin::Anchor);
    setAnchor(rt::centreAnchor);
    setCascadesColor(true);
    setCascadesOpacity(true);
    setText(text.c_str());
}

void FontNode::setText(const char* newText) {
    const std::shared_ptr<FontLibrary> glyphs = library.lock();
    // The same text again costs nothing. This also covers an empty text at construction, where the
    // node stays without content.
    if (!glyphs || !newText || text == newText) return;
    text = newText;
    content = nullptr;
    removeChildren();

    if (!text.empty()) {
        content = FontChangeLine::getFontBitmap(*glyphs, fontName, text, width, align, lineSpace, charSpace);
        bitmap = content != nullptr;
        if (!bitmap) content = CustomTextFac::getInstance()->getCustomText(fontName, text, width, align);
        addChild(content);
    }
    setSize(content ? content->size() : rt::Size{});
    onResized();
}

rt::Color FontNode::getColor() const {
    return drawsSomething() ? content->shownColor() : rt::black;
}

int FontNode::getOpacity() const {
    return drawsSomething() ? opacity() : opacityWithoutText;
}

void FontNode::onResized() {
    // The content is centred on its own origin, so another anchor needs a shift: with anchor (0,
    // 0) and a size of 100 by 20 it moves to (50, 10).
    if (content) content->setPosition((rt::centreAnchor - anchor()) * content->size().extent());
}

bool FontNode::drawsSomething() const {
    // A wrapped text of nothing but blanks gives a glyph node without children, which counts as no
    // text.
    return content && (!bitmap || !content->children().empty());
}
