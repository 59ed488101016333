#pragma once

#include "runtime/core/Object.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace rt {
class SpriteFrame;
}

/// The fonts of one sheet: "<sheet>.json" describes them, and "<sheet>.plist" has a frame
/// "<font name>_<glyph code>.png" for each glyph. The frames stay in the frame cache while the library lives.
class FontLibrary final {
public:
    struct FontChar {
        int x = 0, y = 0, w = 0, h = 0;
        /// How far the image overlaps its left and its right neighbour.
        int LOffset = 0, ROffset = 0;
    };

    struct Font {
        int charSpace = 0;
        int lineSpace = 0;
        std::string sysFont;
        int sysSize = 0;
        int sysColor = 0;
        std::map<std::uint32_t, FontChar> chars;
    };

    FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    ~FontLibrary();

    /// A missing or malformed description leaves the library without glyphs.
    void setCharsData(const std::string& sheet);
    std::string getSheetName() const { return sheetName; }

    /// Null when the font has no such glyph.
    rt::SpriteFrame* getChar(const std::string& fontName, std::uint32_t code) const;
    /// The glyph's left and right offset.
    std::pair<int, int> getCharMdfOffset(const std::string& fontName, std::uint32_t code) const;
    /// The font's gaps between glyphs and between lines.
    int getFontSpanW(const std::string& fontName) const { return font(fontName).charSpace; }
    int getFontSpanH(const std::string& fontName) const { return font(fontName).lineSpace; }

private:
    const Font& font(const std::string& fontName) const;

    std::map<std::string, Font> fonts;
    std::map<std::string, rt::Ref<rt::SpriteFrame>> frames;
    std::string sheetName;
    bool loaded = false;
};
