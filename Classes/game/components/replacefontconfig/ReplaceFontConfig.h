#pragma once

/// A tool for making font sheets: carries the advances of a bitmap font over into a sheet's description, as
/// the offsets to the left and right of each glyph.
class ReplaceFontConfig final {
public:
    /// Rewrites `jsonFile`.
    static void FontConfig(const char* fntFile, const char* jsonFile);
    /// Does so for the title font.
    static void replace() { FontConfig("fonts/bai_75.fnt", "fonts/bai_75.json"); }
};
