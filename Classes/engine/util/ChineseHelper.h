#pragma once

#include "runtime/core/Geometry.h"

#include <string>

namespace rt {
class BitmapLabel;
class Bone;
} // namespace rt

/// Shows a text that may come from a player. Bitmap fonts have only ASCII, so any other text goes, whole, to
/// a system font; an ASCII text is cut to length.
namespace ChineseHelper {

struct ChineseVar {
    std::string text;
    int fontSize = 30;    ///< Of the system font.
    int maxLength = 1024; ///< In bytes, at least 3; 0 is no limit.
    int secondLength = 1024;
    rt::Size dimensions; ///< (0, 0) follows the text.

    /// A text of more than `length` bytes gets that length, ending in "...". 0 leaves it alone.
    void adjustTextWithMaxSize(int length);
};

void initText(ChineseVar var, rt::BitmapLabel* label);
/// The text becomes the bone's first display.
void initText(ChineseVar var, rt::Bone* bone, const std::string& fontFile);

/// The same for a name, of at most ten letters.
void initText(const std::string& text, rt::BitmapLabel* label, int fontSize);
void initText(const std::string& text, rt::Bone* bone, const std::string& fontFile, int fontSize);

} // namespace ChineseHelper
