#pragma once

#include "runtime/scene/Node.h"
#include "runtime/text/BitmapFont.h"

namespace rt {

/// A text in a bitmap font, anchored at its centre and as large as the text. Without a font it draws nothing.
class BitmapLabel final : public Node {
public:
    explicit BitmapLabel(std::string text = {}, const std::string& fontFile = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& fontFile() const { return fontFile_; }
    void setFontFile(const std::string& file);
    /// 0 does not wrap.
    float wrapWidth() const { return wrapWidth_; }
    void setWrapWidth(float width);
    TextAlign align() const { return align_; }
    void setAlign(TextAlign align);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void layOut();

    std::string text_;
    std::string fontFile_;
    Ref<BitmapFont> font_;
    BitmapFont::Layout layout_;
    float wrapWidth_ = 0;
    TextAlign align_ = TextAlign::Left;
};

} // namespace rt
