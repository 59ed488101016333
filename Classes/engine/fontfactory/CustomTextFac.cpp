/*
 * Keeps one format for each sprite font name and builds outlined system-font labels from it.
 * Formats are registered through setCustomTextFormat before getCustomText looks them up; getText
 * also works with a format of the caller's own.
 */
#include "engine/fontfactory/CustomTextFac.h"

#include "engine/fontfactory/FacFontBase.h"
#include "runtime/text/Label.h"

namespace {

/// The formats' colours are light, and like the sprite fonts they need a rim to be read on a light ground.
constexpr float outlineWidth = 2;

} // namespace

CustomTextFac* CustomTextFac::getInstance() {
    // Made on first use and never deleted, so it stays usable while other statics are destroyed.
    static auto* instance = new CustomTextFac;
    return instance;
}

void CustomTextFac::setCustomTextFormat(const std::string& fontName, const std::string& ttfFont, int size,
                                        unsigned rgb) {
    // A second format for the same name replaces the first.
    formats[fontName] = {ttfFont, size, rt::Color::fromHex(rgb)};
}

CustomTextFac::CustomTextFormat CustomTextFac::getTextFormat(const std::string& fontName) const {
    const auto found = formats.find(fontName);
    // The empty format has no font name and size 0, so a missing registration shows up in the
    // label's style.
    return found != formats.end() ? found->second : CustomTextFormat{};
}

rt::Label* CustomTextFac::getCustomText(const std::string& fontName, const std::string& text, int width,
                                        char align) const {
    return getText(text, getTextFormat(fontName), width, align);
}

rt::Label* CustomTextFac::getText(const std::string& text, const CustomTextFormat& format, int width,
                                  char align) {
    rt::TextStyle style{format.ttfFont, float(format.size), {width, 0}};
    style.outline = outlineWidth;
    // Any other letter, 'L' included, keeps the style's default alignment.
    if (align == FacFontBase::Centre) style.align = rt::TextAlign::Centre;
    if (align == FacFontBase::Right) style.align = rt::TextAlign::Right;
    auto* label = rt::make<rt::Label>(text, style);
    label->setColor(format.color);
    return label;
}
