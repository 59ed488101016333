#pragma once

#include "engine/fontfactory/FontNode.h"
#include "engine/fontfactory/FontVar.h"

#include <map>
#include <string>

/// Takes a label over and draws its text in a sprite font. The label, a label widget or a system-font label,
/// still gives the place, the anchor, the wrapping width and the alignment.
///
/// A font lives as long as its label, and is built again when the language changes. The creators give null
/// for a null label; on a label that has a font already they build that font anew.
class Font final : public rt::Object {
public:
    static Font* create(rt::Node* label, const FontVar& var);
    static Font* createWithLanguageKey(rt::Node* label, FacFont::FontType type, const std::string& key);
    static Font* createWithText(rt::Node* label, FacFont::FontType type, const std::string& text);

    Font();
    ~Font() override;
    bool init(rt::Node* label, FontVar var);

    void setText(FontVar::TextGetter textGetter);
    void setText(const std::string& text);

    /// Scales a wider text down to fit; 0 or less lifts the limit.
    void setMaxWidth(float maxWidth);
    float getMaxWidth() const { return var.maxWidth; }

    /// The drawn size, starting at the text node's position.
    rt::Rect getBoundingBox() const;
    FontNode* getFontNode() const { return fontNode; }
    /// The label.
    rt::Node* getParent() const { return label; }

    /// Builds every live font again.
    static void onChangeLanguage();

    /// Replaces each "{name}" in `text` by its value, or by the bare name when it has none.
    static void format(std::string& text, const std::map<std::string, std::string>& values);

private:
    FontVar var;
    rt::Weak<rt::Node> label;
    rt::Weak<FontNode> fontNode;
};
