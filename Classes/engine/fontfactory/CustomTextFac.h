#pragma once

#include "runtime/core/Geometry.h"

#include <map>
#include <string>

namespace rt {
class Label;
}

/// Makes the system-font labels that stand in for a sprite font that lacks a glyph.
class CustomTextFac final {
public:
    struct CustomTextFormat {
        std::string ttfFont;
        int size = 0;
        rt::Color color = rt::black;
    };

    static CustomTextFac* getInstance();

    /// `rgb` is 0xRRGGBB.
    void setCustomTextFormat(const std::string& fontName, const std::string& ttfFont, int size, unsigned rgb);
    /// An empty format for a name that has none.
    CustomTextFormat getTextFormat(const std::string& fontName) const;

    /// A label anchored at its centre. A width other than 0 wraps it; `align` is 'L', 'C' or 'R'.
    rt::Label* getCustomText(const std::string& fontName, const std::string& text, int width,
                             char align) const;
    static rt::Label* getText(const std::string& text, const CustomTextFormat& format, int width, char align);

private:
    std::map<std::string, CustomTextFormat> formats;
};
