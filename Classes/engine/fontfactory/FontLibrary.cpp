/*
 * Loads the metrics of a sheet's fonts and hands out glyph frames by font name and glyph code.
 * Loading fills two maps, one with numbers per font and one with frames by file name, and the
 * queries only read them. The sheet itself sits in the shared frame cache, where loading adds it
 * and the destructor removes it.
 */
#include "engine/fontfactory/FontLibrary.h"

#include "engine/util/JsonHelper.h"
#include "runtime/assets/Files.h"
#include "runtime/core/Log.h"
#include "runtime/render/FrameCache.h"

#include <cstdlib>

namespace {

// The code is the packed UTF-8 value, not the code point; for "A" both are 65, giving "<font
// name>_65.png".
std::string frameName(const std::string& fontName, std::uint32_t code) {
    return rt::format("%s_%u.png", fontName.c_str(), code);
}

FontLibrary::FontChar readChar(const JsonView& glyph) {
    return {glyph["x"].asInt(), glyph["y"].asInt(),       glyph["w"].asInt(),
            glyph["h"].asInt(), glyph["LOffset"].asInt(), glyph["ROffset"].asInt()};
}

} // namespace

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
    if (loaded) rt::FrameCache::shared().removeSheet(sheetName + ".plist");
}

void FontLibrary::setCharsData(const std::string& sheet) {
    sheetName = sheet;
    JsonHelper::Document description;
    if (!description.parse(rt::files::read(sheet + ".json").value_or("")) || !description.view().isArray())
        return;

    rt::FrameCache& cache = rt::FrameCache::shared();
    loaded = cache.addSheet(sheet + ".plist");
    for (const JsonView& entry : description.view().elements()) {
        const std::string name = entry["fontName"].asString();
        // Entries with the same font name merge: their glyphs add up, and the later gaps win.
        Font& font = fonts[name];
        font.charSpace = entry["charSpace"].asInt();
        font.lineSpace = entry["lineSpace"].asInt();
        font.sysFont = entry["sysFont"].asString();
        font.sysColor = entry["sysColor"].asInt();
        font.sysSize = entry["sysSize"].asInt();
        for (const auto& [number, glyph] : entry["charValue"].members()) {
            // The code of a four-byte character is written as a negative number.
            const auto code = static_cast<std::uint32_t>(std::atoll(number.c_str()));
            // The cast has brought the code back to the unsigned value lookups use: -2137481232
            // becomes 2157486064, the bytes F0 9F 98 80.
            const std::string frame = frameName(name, code);
            font.chars[code] = readChar(glyph);
            frames[frame] = cache.find(frame);
        }
    }
}

// Described glyphs come from the library's own map. Others are looked up by name in the shared
// cache, so a frame without a description can still be drawn, with offsets of 0.
rt::SpriteFrame* FontLibrary::getChar(const std::string& fontName, std::uint32_t code) const {
    if (!loaded) return nullptr;
    const std::string name = frameName(fontName, code);
    const auto described = frames.find(name);
    return described != frames.end() ? described->second.get() : rt::FrameCache::shared().find(name);
}

std::pair<int, int> FontLibrary::getCharMdfOffset(const std::string& fontName, std::uint32_t code) const {
    const auto& chars = font(fontName).chars;
    const auto glyph = chars.find(code);
    if (glyph == chars.end()) return {0, 0};
    return {glyph->second.LOffset, glyph->second.ROffset};
}

const FontLibrary::Font& FontLibrary::font(const std::string& fontName) const {
    // Never destroyed, so the reference stays valid even during shutdown. An unknown font has gaps
    // of 0 and no glyphs.
    static const Font& unknown = *new Font;
    const auto found = fonts.find(fontName);
    return found != fonts.end() ? found->second : unknown;
}
