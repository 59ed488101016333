#pragma once

#include "engine/fontfactory/FacFontBase.h"

/// The game's sixteen sprite fonts. docs/content.md shows which of them reads well on what.
class FacFont final : public FacFontBase {
public:
    enum FontType : int {
        NONE = 0,
        // Digits, shared by all languages.
        FONT_NUMBER_COMBO = 1,
        FONT_NUMBER_SCROE = 2,
        FONT_NUMBER_TIME = 3,
        FONT_NUMBER_COORD = 4,
        FONT_NUMBER_PRICENUM = 5,
        FONT_NUMBER_BLUE_SMALL = 6,
        FONT_NUMBER_BLUE = 7,
        FONT_NUMBER_WHITE = 8,
        FONT_NUMBER_PINK = 9,
        // Letters of the current language.
        FONT_WHITE = 10,
        FONT_GOLD = 11,
        FONT_BLUE = 12,
        FONT_OUTLINE_GOLD = 13,
        FONT_OUTLINE_BLUE = 14,
        FONT_OUTLINE_YELLOW = 15,
        FONT_BUTTON = 16
    };

    static FacFont* getInstance();

    /// Loads the glyphs of "enUS", "esES" or "arAR". `Font::onChangeLanguage` must follow.
    void setLanguage(const std::string& languageCode);
    void init(const std::string& sharedSheet, const std::string& languageSheet);

    static std::string fontType2String(FontType type);
    /// Null before the first `init` and after `deleteFonts`.
    std::shared_ptr<FontLibrary> getFontLib(FontType type) const;

    /// A text that belongs to no label, centred on its position. A width of 0 gives one line; a gap of 0 is
    /// the font's own.
    FontNode* getFontsBmp(FontType type, const std::string& text, int width, char align, int lineSpace,
                          int charSpace) const;

private:
    FacFont() = default;
};
