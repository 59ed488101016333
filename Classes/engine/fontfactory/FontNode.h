#pragma once

#include "engine/fontfactory/IFontNode.h"

#include <memory>
#include <string>

class FontLibrary;

/// One drawn text: glyph sprites, or a system-font label when the font lacks one of its characters.
///
/// The node's size is the text's. Its anchor, the centre at first, is the point of the text that lies at the
/// node's origin. Colour and opacity reach every glyph.
class FontNode final : public IFontNode {
public:
    /// A width of 0 gives one line; a gap of 0 is the font's own.
    FontNode(const std::shared_ptr<FontLibrary>& library, std::string fontName, const std::string& text,
             int width, char align, int lineSpace, int charSpace);

    /// Does nothing once the library is gone.
    void setText(const char* newText) override;
    const std::string& getText() const { return text; }
    bool isBitmap() const { return bitmap; }

    /// The look of the drawn text; black and nearly clear while there is none.
    rt::Color getColor() const;
    int getOpacity() const;

private:
    void onResized() override;
    bool drawsSomething() const;

    std::weak_ptr<FontLibrary> library;
    std::string fontName;
    std::string text;
    int width;
    char align;
    int lineSpace;
    int charSpace;
    rt::Ref<rt::Node> content;
    bool bitmap = false;
};
