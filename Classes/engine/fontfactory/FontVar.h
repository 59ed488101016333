#pragma once

#include "engine/fontfactory/FacFont.h"

#include <functional>
#include <string>

/// The description of one text. Lengths are points; one that is 0 or less is not set.
struct FontVar {
    using TextGetter = std::function<std::string()>;

    /// Asked at every build, so also after a change of language. Empty means the label's own text.
    TextGetter textGetter;
    /// The last text given to `Font::setText`, kept for scripts.
    std::string text;
    /// Where lines wrap; not set means the width of the label's text area.
    float width = -1;
    /// A wider text is scaled down to this.
    float maxWidth = -1;
    FacFont::FontType type = FacFont::NONE;
    /// Whether left and right change places in a language that reads from the right.
    bool languageAlignReverseEnable = true;
    /// A `FacFontBase::FontAlign`: 'S', 'L', 'C' or 'R'.
    char align = FacFontBase::AsLabel;
    float lineSpace = -1;
    float characterSpace = -1;
};
