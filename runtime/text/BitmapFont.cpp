/*
 * Reads a text font description into glyphs keyed by code point, and turns strings into placed
 * pictures. Loading goes line by line: each glyph line becomes a frame cut from the page texture
 * read before it. Layout converts UTF-8 to code points, breaks them into lines, then runs a pen
 * along each line from the top down, with y pointing up. Line widths and pen steps use the same
 * advances, so alignment and wrapping agree with what is drawn.
 */
#include "runtime/text/BitmapFont.h"

#include "runtime/assets/Files.h"
#include "runtime/assets/Numbers.h"
#include "runtime/core/Log.h"
#include "runtime/render/TextureCache.h"

#include <glib.h>

#include <algorithm>
#include <sstream>

namespace rt {
namespace {

/// The value in a line such as `page id=0 file="a b.png"`.
std::string_view valueOf(std::string_view line, const std::string& key) {
    // The blank and the equals sign keep "x" from matching inside "xoffset=" or at the end of a
    // longer key. They are the 2 characters skipped below along with the key.
    const std::size_t found = line.find(" " + key + "=");
    if (found == line.npos) return {};
    line.remove_prefix(found + key.size() + 2);
    if (!line.starts_with('"')) return line.substr(0, line.find(' '));
    return line.substr(1, line.find('"', 1) - 1);
}

int numberOf(std::string_view line, const std::string& key) {
    return parseNumber<int>(valueOf(line, key));
}

BitmapFont::Glyph readGlyph(std::string_view line, Texture* page) {
    const Rect rect{numberOf(line, "x"), numberOf(line, "y"), numberOf(line, "width"),
                    numberOf(line, "height")};
    return {new SpriteFrame(page, rect), Vec2(numberOf(line, "xoffset"), numberOf(line, "yoffset")),
            numberOf(line, "xadvance")};
}

std::u32string codePointsOf(const std::string& text) {
    std::u32string codePoints;
    // Broken bytes are replaced first, because the stepping below relies on valid UTF-8. GLib
    // allocates the copy, so it must be released with g_free.
    char* valid = g_utf8_make_valid(text.c_str(), -1);
    for (const char* next = valid; *next; next = g_utf8_next_char(next)) codePoints += g_utf8_get_char(next);
    g_free(valid);
    return codePoints;
}

} // namespace

BitmapFont* BitmapFont::load(const std::string& file) {
    // Weak entries let a font go with its last user. An entry that is null is loaded again on the
    // next call.
    static auto& inUse = *new std::map<std::string, Weak<BitmapFont>>;
    Weak<BitmapFont>& font = inUse[files::fullPath(file)];
    if (!font) font = create<BitmapFont>(file);
    return font;
}

bool BitmapFont::init(const std::string& file) {
    const auto text = files::require(file);
    if (!text) return false;

    Texture* page = nullptr;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        // Order matters: glyph lines count only once a page is there. If the page is null, no
        // glyph is stored and loading fails below.
        if (line.starts_with("common "))
            lineHeight_ = numberOf(line, "lineHeight");
        else if (line.starts_with("page "))
            page = TextureCache::shared().load(files::folderOf(file).append(valueOf(line, "file")));
        else if (line.starts_with("char ") && page)
            glyphs_[numberOf(line, "id")] = readGlyph(line, page);
    }
    if (glyphs_.empty()) logFault("No glyphs in the bitmap font %s", file.c_str());
    return !glyphs_.empty();
}

float BitmapFont::widthOf(std::u32string_view line) const {
    float width = 0;
    for (const char32_t character : line)
        if (const auto glyph = glyphs_.find(character); glyph != glyphs_.end())
            width += glyph->second.advance;
    return width;
}

std::vector<std::u32string_view> BitmapFont::breakLines(std::u32string_view text, float width) const {
    std::vector<std::u32string_view> lines;
    while (true) {
        std::u32string_view line = text.substr(0, text.find(U'\n'));
        // Drops words from the end until the line fits. With advances of 10 and a width of 50, "ab
        // cd ef" gives "ab cd" and "ef". A single word that is too wide stays whole.
        while (width > 0 && widthOf(line) > width && line.rfind(U' ') != line.npos)
            line = line.substr(0, line.rfind(U' '));
        lines.push_back(line);
        if (line.size() == text.size()) return lines;
        // The extra 1 swallows the line feed or blank at the break, so each round shortens the
        // text and the loop ends. A final line feed leaves one empty last line.
        text.remove_prefix(line.size() + 1);
    }
}

BitmapFont::Layout BitmapFont::layOut(const std::string& text, float width, TextAlign align) const {
    Layout layout;
    if (text.empty()) return layout;
    const std::u32string characters = codePointsOf(text);
    const auto lines = breakLines(characters, width);
    for (const auto line : lines) layout.size.width = std::max(layout.size.width, widthOf(line));
    layout.size.height = static_cast<float>(lines.size()) * lineHeight_;

    float top = layout.size.height;
    for (const auto line : lines) {
        // The enum's 0, 1 or 2 halves gives the share of free space on the left: a line of 60 in a
        // width of 100 starts at 0, 20 or 40.
        float pen = (layout.size.width - widthOf(line)) * static_cast<int>(align) / 2;
        for (const char32_t character : line) {
            const auto found = glyphs_.find(character);
            if (found == glyphs_.end()) continue;
            const auto& [frame, offset, advance] = found->second;
            // The offset runs down from the line's top, but a box starts at its lower left corner.
            // With top 60, offset 4 and height 20, that corner is at 36.
            const Vec2 corner{pen + offset.x, top - offset.y - frame->size().height};
            layout.glyphs.push_back({frame, {corner, frame->size()}});
            pen += advance;
        }
        top -= lineHeight_;
    }
    return layout;
}

} // namespace rt
