/*
 * Turns a string into a node full of glyph sprites, centred on the node's origin. The text is
 * shaped if it is Arabic, checked against the font, cut into characters and handed to the
 * typesetter, which sets one line or breaks it into several. Measuring and placing share one walk
 * over the glyphs, so the two cannot disagree. The check has to come first, because the typesetter
 * uses each frame without a null test.
 */
#include "engine/fontfactory/FontChangeLine.h"

#include "engine/fontfactory/ArabicText.h"
#include "engine/fontfactory/FacFontBase.h"
#include "engine/fontfactory/FontLibrary.h"
#include "runtime/scene/Sprite.h"

#include <algorithm>
#include <span>

namespace {

using UTF8char::Characters;
using Text = std::span<const std::string>;

const char* const blank = " ";

// Drops the blanks at the front. The line breaker relies on this: with a blank in front of a word
// that is too wide it would return 0, and the loop that collects lines would never end.
Text cutFontBlank(Text text) {
    while (!text.empty() && text.front() == blank) text = text.subspan(1);
    // This is a view into the caller's characters, which must outlive it.
    return text;
}

/// Sets one text, all of whose glyphs the font has.
struct Typesetter {
    const FontLibrary& library;
    const std::string& fontName;
    int charSpace;
    bool rightToLeft;

    rt::Node* getNotChangeLineBitmapData(Text text) const {
        rt::Node* batch = makeBatch();
        if (text.empty()) return batch;
        const Characters line = ordered(text);
        // The walk leaves one gap after the last glyph, which is not part of the text. Two glyphs
        // of 10 with a gap of 2 advance 24, so the total is 22 and the line starts at -11.
        const int total = advanceOf(line) - charSpace;
        const rt::SpriteFrame& first = *frameOf(line.front());
        batch->setSize({total, first.size().height});
        place(*batch, line, -(total >> 1), int(first.rect().height) >> 1);
        return batch;
    }

    /// The text ends in a blank.
    rt::Node* getFontBitmapDataAuto(Text text, int width, char align, int lineSpace) const {
        std::vector<Characters> lines;
        for (text = cutFontBlank(text); !text.empty(); text = cutFontBlank(text)) {
            const std::size_t length = arithmetic(text, width);
            lines.push_back(ordered(text.first(length)));
            text = text.subspan(length);
        }

        // A line is as high as the font's blank. With a blank of 20 and a line gap of 4 the pitch
        // is 24; three lines are 68 high, with their tops at 34, 10 and -14, and the last one ends
        // at -34.
        const int pitch = int(frameOf(blank)->size().height) + lineSpace;
        const int height = lines.empty() ? 0 : int(lines.size()) * pitch - lineSpace;
        rt::Node* batch = makeBatch();
        batch->setSize({width, height});
        for (int top = height >> 1; const Characters& line : lines) {
            place(*batch, line, shiftFor(align, width - advanceOf(line)) - (width >> 1), top);
            top -= pitch;
        }
        return batch;
    }

private:
    rt::SpriteFrame* frameOf(const std::string& character) const {
        return library.getChar(fontName, UTF8char::getUtf8Code(character));
    }

    std::pair<int, int> offsetsOf(const std::string& character) const {
        return library.getCharMdfOffset(fontName, UTF8char::getUtf8Code(character));
    }

    Characters ordered(Text line) const {
        const Characters characters(line.begin(), line.end());
        return rightToLeft ? ArabicText::inVisualOrder(characters) : characters;
    }

    /// The line breaker: how many characters make the first line. It does not count side offsets.
    std::size_t arithmetic(Text text, int width) const {
        // 0 stands for "no blank yet"; the text never starts with a blank here, so 0 cannot be a
        // real position.
        std::size_t lastBlank = 0;
        int x = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const float glyphWidth = frameOf(text[i])->size().width;
            // The gap after a glyph must fit too, and a word fits only together with the blank
            // behind it. For "ab cd " with glyphs of 10, a gap of 2 and a width of 50, x reaches
            // 48 after "c"; "d" would need 60, so the line ends at the blank, position 2.
            if (float(x) + glyphWidth + float(charSpace) > float(width)) break;
            if (text[i] == blank) lastBlank = i;
            x += int(glyphWidth) + charSpace;
        }
        // A word that is too wide gets a line of its own.
        return lastBlank > 0 ? lastBlank : std::ranges::find(text, blank) - text.begin();
    }

    // `room` is what the line leaves free, its trailing gap already taken off. Right alignment
    // gives that gap back so that the last glyph touches the edge: in a width of 100, an advance
    // of 62 with a gap of 2 shifts by 40. Any letter but 'C' and 'R' aligns left.
    int shiftFor(char align, int room) const {
        if (align == FacFontBase::Centre) return room / 2;
        return align == FacFontBase::Right ? room + charSpace : 0;
    }

    /// Calls `visit(frame, x)` for each glyph. Returns the line's width with one gap after it.
    int walk(const Characters& line, auto visit) const {
        int x = 0;
        int previousRight = 0;
        for (const std::string& character : line) {
            const auto [left, right] = offsetsOf(character);
            rt::SpriteFrame* frame = frameOf(character);
            // Pulls the glyph back over its neighbour by both offsets, and keeps its own right
            // offset for the next one. After a glyph of 10 with a gap of 2, a right offset of 1
            // and a left offset of 3 put the next glyph at 8 instead of 12.
            x -= std::exchange(previousRight, right) + left;
            visit(frame, x);
            x += int(frame->size().width) + charSpace;
        }
        return x;
    }

    int advanceOf(const Characters& line) const {
        return walk(line, [](rt::SpriteFrame*, int) {});
    }

    void place(rt::Node& batch, const Characters& line, int left, int top) const {
        walk(line, [&](rt::SpriteFrame* frame, int x) {
            rt::Sprite* glyph = rt::Sprite::fromFrame(frame);
            // The anchor is the upper left corner, so glyphs of different heights line up at the
            // top.
            glyph->setAnchor({0, 1});
            glyph->setPosition({left + x, top});
            batch.addChild(glyph);
        });
    }

    // Passes colour and opacity on to the glyphs; without it, a tint set on the owning node would
    // stop here.
    static rt::Node* makeBatch() {
        auto* batch = rt::make<rt::Node>();
        batch->setCascadesColor(true);
        batch->setCascadesOpacity(true);
        return batch;
    }
};

} // namespace

rt::Node* FontChangeLine::getFontBitmap(const FontLibrary& library, const std::string& fontName,
                                        const std::string& text, int width, char align, int lineSpace,
                                        int charSpace) {
    // The joined forms have glyph codes of their own, so shaping comes before the check. The added
    // blank lets the line breaker find an end for the last word.
    const bool arabic = ArabicText::containsArabic(text);
    const std::string glyphs = (arabic ? ArabicText::joined(text) : text) + (width != 0 ? blank : "");
    if (UTF8char::isExitBmp(library, fontName, glyphs)) return nullptr;

    const Typesetter typesetter{library, fontName,
                                charSpace != 0 ? charSpace : library.getFontSpanW(fontName), arabic};
    const Characters characters = UTF8char::getUtf8Char(glyphs);
    if (width == 0) return typesetter.getNotChangeLineBitmapData(characters);
    return typesetter.getFontBitmapDataAuto(characters, width, align,
                                            lineSpace != 0 ? lineSpace : library.getFontSpanH(fontName));
}
