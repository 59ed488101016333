#pragma once

#include <string>

class FontLibrary;

namespace rt {
class Node;
}

/// Lays glyph sprites out around the origin of a node that has the text's size. They share one texture, and
/// so one draw call.
namespace FontChangeLine {

/// A width of 0 gives one line; any other wraps at blanks, aligned by 'L', 'C' or 'R'. A gap of 0 is the
/// font's own. Null when the font lacks a glyph, or the blank that wrapping needs.
rt::Node* getFontBitmap(const FontLibrary& library, const std::string& fontName, const std::string& text,
                        int width, char align, int lineSpace, int charSpace);

} // namespace FontChangeLine
