/*
 * Maps the numbered font types to glyph names, fallback styles and one of the two libraries.
 * setLanguage leads to init, which loads the sheets and registers the fallbacks; getFontsBmp then
 * combines library and name into a text node. The order of the faces must match the enum, because
 * the type is used as an index.
 */
#include "engine/fontfactory/FacFont.h"

#include "runtime/core/Log.h"

namespace {

struct Face {
    const char* name;
    int fallbackSize;
    unsigned fallbackColor;
};

/// By font type, from 1.
constexpr Face faces[] = {
    {"combox_2", 20, 0x000000},      {"fenshuzi_43", 20, 0x000000}, {"yellowLight", 19, 0xAC4935},
    {"zuobiaozi_50", 40, 0xECF2F7},  {"goldeni_70", 20, 0xEDEFD5},  {"lan_num_28", 28, 0x00B0DE},
    {"danlan_num_36", 44, 0x00B0DE}, {"bai_num_75", 28, 0x00B0DE},  {"pink_num", 70, 0xF689DB},
    {"bai_75", 65, 0x00CAFD},        {"jin_28", 28, 0xDC6E03},      {"lan_28", 40, 0x00B0DE},
    {"danjin_36", 44, 0xDC6E03},     {"danlan_36", 35, 0xFFFFFF},   {"jin_44", 50, 0xFFE373},
    {"white_button", 72, 0xFFFFFF},
};
constexpr const char* fallbackFont = "Arial";

// NONE is 0 and fails this check, which guards the table index below.
bool isValid(FacFont::FontType type) {
    return type >= FacFont::FONT_NUMBER_COMBO && type <= FacFont::FONT_BUTTON;
}

} // namespace

FacFont* FacFont::getInstance() {
    static auto* instance = new FacFont;
    return instance;
}

void FacFont::setLanguage(const std::string& languageCode) {
    init("fonts/share/fontSprite", rt::format("fonts/%s/fontSprite", languageCode.c_str()));
}

void FacFont::init(const std::string& sharedSheet, const std::string& languageSheet) {
    FacFontBase::init(sharedSheet, languageSheet);
    // Runs again at each language change, but only overwrites the same sixteen names.
    for (const Face& face : faces)
        setCustomTextFormat(face.name, fallbackFont, face.fallbackSize, face.fallbackColor);
}

std::string FacFont::fontType2String(FontType type) {
    // Types count from 1 and the table from 0, so FONT_BUTTON, 16, reads entry 15, "white_button".
    // An invalid type takes the name of FONT_OUTLINE_BLUE.
    return faces[(isValid(type) ? type : FONT_OUTLINE_BLUE) - FONT_NUMBER_COMBO].name;
}

std::shared_ptr<FontLibrary> FacFont::getFontLib(FontType type) const {
    // Types 1 to 9 use the shared library. An invalid type gets the language library, which is
    // also the one for the font that fontType2String falls back to.
    return RT_ASSERT(isValid(type), "invaild font type") && type <= FONT_NUMBER_PINK ? sharedLibrary
                                                                                     : languageLibrary;
}

FontNode* FacFont::getFontsBmp(FontType type, const std::string& text, int width, char align, int lineSpace,
                               int charSpace) const {
    return FacFontBase::getFontsBmp(getFontLib(type), fontType2String(type), text, width, align, lineSpace,
                                    charSpace);
}
