/*
 * Draws a text from a layout that is kept between frames. Whatever changes the text, font, width
 * or alignment rebuilds the layout and the node's size at once, so drawing only walks the stored
 * glyphs.
 */
#include "runtime/text/BitmapLabel.h"

#include "runtime/render/Renderer.h"
#include "runtime/scene/Sprite.h"

namespace rt {

BitmapLabel::BitmapLabel(std::string text, const std::string& fontFile) : text_(std::move(text)) {
    setAnchor(centreAnchor);
    setFontFile(fontFile);
}

void BitmapLabel::setText(std::string text) {
    text_ = std::move(text);
    layOut();
}

void BitmapLabel::setFontFile(const std::string& file) {
    fontFile_ = file;
    font_ = file.empty() ? nullptr : BitmapFont::load(file);
    layOut();
}

void BitmapLabel::setWrapWidth(float width) {
    wrapWidth_ = width;
    layOut();
}

void BitmapLabel::setAlign(TextAlign align) {
    align_ = align;
    layOut();
}

void BitmapLabel::layOut() {
    layout_ = font_ ? font_->layOut(text_, wrapWidth_, align_) : BitmapFont::Layout{};
    setSize(layout_.size);
}

void BitmapLabel::draw(Renderer& renderer, const Transform& toWorld) {
    const Paint paint = paintOf(*this);
    // Glyph boxes count from the text's lower left corner, so the transform is moved to the corner
    // of the node's bounds first.
    const Transform fromCorner = toWorld * Transform{.origin = localBounds().origin()};
    for (const auto& [frame, box] : layout_.glyphs) renderer.drawFrame(*frame, box, fromCorner, paint);
}

} // namespace rt
