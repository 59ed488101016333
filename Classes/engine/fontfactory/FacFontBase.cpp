/*
 * Loads and releases the two glyph libraries and passes them on to text nodes. The libraries are
 * shared pointers, so dropping one here frees it only when no one else holds it.
 */
#include "engine/fontfactory/FacFontBase.h"

#include "engine/fontfactory/CustomTextFac.h"
#include "engine/fontfactory/FontLibrary.h"
#include "engine/fontfactory/FontNode.h"

namespace {

std::shared_ptr<FontLibrary> load(const std::string& sheet) {
    auto library = std::make_shared<FontLibrary>();
    library->setCharsData(sheet);
    return library;
}

} // namespace

void FacFontBase::init(const std::string& sharedSheet, const std::string& languageSheet) {
    // Once loaded, the shared library outlasts language changes, and a different path has no
    // effect until deleteFonts has run.
    if (!sharedLibrary) sharedLibrary = load(sharedSheet);
    languageLibrary.reset(); // First, because it takes its frames along and the new sheet may be the same.
    languageLibrary = load(languageSheet);
}

void FacFontBase::deleteFonts() {
    sharedLibrary.reset();
    languageLibrary.reset();
}

void FacFontBase::setCustomTextFormat(const std::string& fontName, const std::string& ttfFont, int size,
                                      unsigned rgb) {
    // Formats live in the CustomTextFac singleton, not here, so deleteFonts leaves them in place.
    CustomTextFac::getInstance()->setCustomTextFormat(fontName, ttfFont, size, rgb);
}

FontNode* FacFontBase::getFontsBmp(const std::shared_ptr<FontLibrary>& library, const std::string& fontName,
                                   const std::string& text, int width, char align, int lineSpace,
                                   int charSpace) {
    return rt::make<FontNode>(library, fontName, text, width, align, lineSpace, charSpace);
}
