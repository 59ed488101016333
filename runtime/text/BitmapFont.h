#pragma once

#include "runtime/render/SpriteFrame.h"
#include "runtime/text/TextStyle.h"

#include <map>
#include <string>
#include <vector>

namespace rt {

/// The glyphs of a ".fnt" file in the usual text form, with one page.
class BitmapFont final : public Object {
public:
    struct Glyph {
        Ref<SpriteFrame> frame;
        Vec2 offset{0, 0}; ///< From the pen at the top of the line to the picture's top left corner, y down.
        int advance = 0;
    };

    /// A text that is ready to draw.
    struct Layout {
        struct Placed {
            Ref<SpriteFrame> frame;
            Rect box;
        };
        std::vector<Placed> glyphs;
        Size size;
    };

    /// Shared with others who use the file. Null, with a log line, when it or its page is missing or
    /// malformed.
    static BitmapFont* load(const std::string& file);
    bool init(const std::string& file);

    /// By code point.
    const std::map<char32_t, Glyph>& glyphs() const { return glyphs_; }

    /// Lines end at line feeds and, given a width, at blanks. Characters without a glyph are left out.
    Layout layOut(const std::string& text, float width, TextAlign align) const;

private:
    float widthOf(std::u32string_view line) const;
    std::vector<std::u32string_view> breakLines(std::u32string_view text, float width) const;

    std::map<char32_t, Glyph> glyphs_;
    int lineHeight_ = 0;
};

} // namespace rt
