#pragma once

#include "engine/fontfactory/UTF8char.h"

/// Fits Arabic, stored in reading order, to fonts that set one glyph after the other from the left.
///
/// A text is joined as a whole, then broken into lines, and then each line is reordered.
namespace ArabicText {

bool containsArabic(std::string_view text);

/// Gives each letter the presentation form that connects it to its neighbours, and drops vowel marks, which
/// a glyph of its own cannot place. Other characters stay as they are.
std::string joined(std::string_view text);

/// One line of a right-to-left text from left to right. Numbers and Latin words keep their own order.
UTF8char::Characters inVisualOrder(UTF8char::Characters line);

} // namespace ArabicText
