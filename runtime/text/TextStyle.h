#pragma once

#include "runtime/core/Geometry.h"

#include <string>

namespace rt {

class Texture;

enum class TextAlign { Left = 0, Centre = 1, Right = 2 };
enum class VerticalAlign { Top = 0, Centre = 1, Bottom = 2 };

/// How a text is set in a system font.
struct TextStyle {
    std::string font; ///< A family; one that the system lacks, or none, gives a similar or the default one.
    float fontSize = 20; ///< In design points.
    Size dimensions;     ///< A width wraps the text and a height cuts it off; 0 follows the text.
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    float outline = 0; ///< The width of a dark rim, which lies inside the dimensions.

    bool operator==(const TextStyle&) const = default;
};

/// A typeface that takes the place of another, sized to suit layouts that were made for that one.
struct FontSubstitute {
    std::string face;     ///< A family and perhaps a weight, as in "Serif Bold".
    float emScale = 1;    ///< Below 1 for a face with wider letters.
    float lineHeight = 1; ///< In font sizes.
};

/// Holds for the texts that are set from now on.
void substituteFont(const std::string& font, FontSubstitute substitute);

/// The UTF-8 text in white, shaped and wrapped; null for an empty text. It is measured now and rasterised
/// when it is first drawn.
Texture* typeset(const std::string& text, const TextStyle& style);

} // namespace rt
