/*
 * Puts sprite text on an ordinary label: init builds a FontNode, hangs it under the label and
 * empties the label's own text. The Font is attached to that node, which is how create finds it
 * again. All living fonts are also listed in liveFonts, so that onChangeLanguage can rebuild each
 * from its stored label and settings, asking the text getter anew.
 */
#include "engine/fontfactory/Font.h"

#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "engine/util/EngineUtil.h"
#include "game/components/selectlanguage/SelectLanguageHelper.h"
#include "runtime/core/Log.h"
#include "runtime/text/Label.h"
#include "runtime/ui/Label.h"

#include <algorithm>

namespace {

std::vector<Font*>& liveFonts() {
    // The list is never destroyed, so a Font that dies during program exit can still remove
    // itself.
    static auto& fonts = *new std::vector<Font*>;
    return fonts;
}

/// What holds the text and the style of either kind of label.
rt::Label* textNodeOf(rt::Node* label) {
    if (auto* widget = dynamic_cast<rt::ui::Label*>(label)) return widget->textNode();
    return dynamic_cast<rt::Label*>(label);
}

void clearText(rt::Node& label) {
    if (auto* widget = dynamic_cast<rt::ui::Label*>(&label))
        widget->setText("");
    else
        textNodeOf(&label)->setText("");
}

// Searches the children, because the Font is attached to its FontNode and not to the label.
Font* fontOn(const rt::Node& label) {
    for (rt::Node* child : label.children())
        if (Font* font = child->attachments().get<Font>()) return font;
    return nullptr;
}

FontVar::TextGetter constantText(std::string text) {
    return [text = std::move(text)] { return text; };
}

char alignmentFor(const FontVar& var, rt::TextAlign ofLabel) {
    char align = var.align;
    if (align == FacFont::AsLabel)
        align = ofLabel == rt::TextAlign::Left    ? FacFont::Left
                : ofLabel == rt::TextAlign::Right ? FacFont::Right
                                                  : FacFont::Centre;

    // Comes after AsLabel has been resolved, so an alignment taken from the label is reversed too:
    // Left becomes Right. Centre stays.
    const bool isSided = align == FacFont::Left || align == FacFont::Right;
    if (isSided && var.languageAlignReverseEnable &&
        SelectLanguageHelper::getInstance()->isCurrentLanguageNeedReverseAlian())
        return align == FacFont::Left ? FacFont::Right : FacFont::Left;
    return align;
}

FontNode* buildNode(const FontVar& var, const rt::TextStyle& style) {
    // A width in the settings wins over the label's own; if both are 0 the text stays on one line.
    // Negative gaps are raised to 0, the font's own gap.
    const float width = var.width > 0 ? var.width : style.dimensions.width;
    return FacFont::getInstance()->getFontsBmp(
        var.type, var.textGetter(), int(width), alignmentFor(var, style.align),
        int(std::max(var.lineSpace, 0.f)), int(std::max(var.characterSpace, 0.f)));
}

} // namespace

Font* Font::create(rt::Node* label, const FontVar& var) {
    // A label keeps one Font: a second call gives the existing one the new settings and returns
    // it.
    if (Font* font = label ? fontOn(*label) : nullptr) return font->init(label, var) ? font : nullptr;
    return rt::create<Font>(label, var);
}

Font* Font::createWithLanguageKey(rt::Node* label, FacFont::FontType type, const std::string& key) {
    FontVar var;
    var.type = type;
    // Holds the key and not the text, so a rebuild after a language change fetches the new
    // wording.
    var.textGetter = [key] { return Application::shared()->getLanguage()->getValue(key); };
    return create(label, var);
}

Font* Font::createWithText(rt::Node* label, FacFont::FontType type, const std::string& text) {
    FontVar var;
    var.type = type;
    var.textGetter = constantText(text);
    return create(label, var);
}

Font::Font() {
    liveFonts().push_back(this);
}

Font::~Font() {
    std::erase(liveFonts(), this);
}

// The settings come by value because onChangeLanguage passes the font's own var, which is assigned
// back below.
bool Font::init(rt::Node* newLabel, FontVar newVar) {
    const rt::Label* textNode = textNodeOf(newLabel);
    // Fails before anything is changed, for a null label as well as for other kinds of node.
    if (!textNode) return false;
    label = newLabel;
    var = std::move(newVar);
    if (!var.textGetter)
        var.textGetter = constantText(textNode->text()); // A rebuild would find the label empty.

    FontNode* node = buildNode(var, textNode->style());
    node->setAnchor(label->anchor());
    node->attachments().set(this);
    // Otherwise the label would draw its own text along with the sprites.
    clearText(*label);
    // Lets the label's colour and opacity reach the node under it.
    label->setCascadesColor(true);
    label->setCascadesOpacity(true);

    // The old node goes only after the new one carries this font, so the font is never without a
    // node in between.
    if (fontNode) fontNode->remove();
    fontNode = node;
    label->addChild(node);
    setMaxWidth(var.maxWidth);
    return true;
}

void Font::setText(FontVar::TextGetter textGetter) {
    if (!textGetter) return;
    var.textGetter = std::move(textGetter);
    var.text = var.textGetter();
    if (fontNode) fontNode->setText(var.textGetter().c_str());
    // The new text may be wider or narrower, so the scale is worked out again.
    setMaxWidth(var.maxWidth);
}

void Font::setText(const std::string& text) {
    setText(constantText(text));
}

void Font::setMaxWidth(float maxWidth) {
    var.maxWidth = maxWidth;
    RT_ASSERT(maxWidth <= 0 || var.width <= 0, "Font: maxWidth and width can't work together.");
    if (!fontNode) return;
    const float width = fontNode->size().width;
    // Only ever shrinks: a limit of 100 for a width of 250 gives 0.4, while narrower text stays at
    // 1. A limit of 0 or less turns this off.
    fontNode->setScale(maxWidth > 0 && width > maxWidth ? maxWidth / width : 1);
}

rt::Rect Font::getBoundingBox() const {
    // The result is in the label's coordinates and includes the node's scale.
    return fontNode ? fontNode->toParent()(rt::Rect({0, 0}, fontNode->size())) : rt::Rect{};
}

void Font::onChangeLanguage() {
    // A text getter may make or drop fonts.
    const std::vector<rt::Ref<Font>> fonts(liveFonts().begin(), liveFonts().end());
    for (Font* font : fonts) font->init(font->label, font->var);
}

void Font::format(std::string& text, const std::map<std::string, std::string>& values) {
    const auto lookUp = [&](const std::string& name) {
        const auto found = values.find(name);
        // A name without a value is replaced by itself.
        return found != values.end() ? found->second : name;
    };
    text = EngineUtil::replaceWithBrackets(text, lookUp);
}
