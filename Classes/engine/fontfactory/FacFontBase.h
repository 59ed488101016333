#pragma once

#include <memory>
#include <string>

class FontLibrary;
class FontNode;

/// Owns the two glyph libraries in use: one shared by all languages and one for the current language.
class FacFontBase {
public:
    enum FontAlign : char {
        Left = 'L',
        Centre = 'C',
        Right = 'R',
        AsLabel = 'S' ///< Only in a `FontVar`: take the alignment from the label.
    };

    /// Sheets are paths without extension. The shared one is loaded only when there is none yet.
    void init(const std::string& sharedSheet, const std::string& languageSheet);
    /// Texts on screen keep their glyphs, but take no new text until they are rebuilt.
    virtual void deleteFonts();
    /// How a text that lacks a glyph in that font is drawn. `rgb` is 0xRRGGBB.
    virtual void setCustomTextFormat(const std::string& fontName, const std::string& ttfFont, int size,
                                     unsigned rgb);

    /// A width of 0 gives one line; a gap of 0 is the font's own.
    static FontNode* getFontsBmp(const std::shared_ptr<FontLibrary>& library, const std::string& fontName,
                                 const std::string& text, int width, char align, int lineSpace,
                                 int charSpace);

protected:
    ~FacFontBase() = default;

    std::shared_ptr<FontLibrary> languageLibrary;
    std::shared_ptr<FontLibrary> sharedLibrary;
};
