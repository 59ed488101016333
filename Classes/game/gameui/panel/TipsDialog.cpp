/*
 * Sizes a bubble to its texts and places it in the window. init fails unless it finds all four
 * widgets, so the other methods use them unchecked. The order in set matters: writing the texts
 * yields their sizes, the background is fitted around these, and only after the layer has moved
 * can the overlap with the window's sides be measured.
 */
#include "game/gameui/panel/TipsDialog.h"

#include "engine/fontfactory/Font.h"
#include "game/main/TipsManager.h"
#include "runtime/core/Log.h"
#include "runtime/scene/Director.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/LayoutReader.h"

#include <algorithm>

namespace {

constexpr float sidePadding = 33;
constexpr float endPadding = 20;
constexpr float titleGap = 10;
constexpr float leastHeight = 110;

/// Returns the size at which the text shows.
rt::Size write(rt::ui::Widget* label, FacFont::FontType type, char align, const std::string& text,
               float width) {
    // A missing font gives a zero size, which for the title counts as having none.
    const FontVar var{.textGetter = [text] { return text; }, .width = width, .type = type, .align = align};
    const Font* font = Font::create(label, var);
    if (!font) return {};
    const rt::Vec2 shown = font->getBoundingBox().size().extent() * label->scale();
    return {shown.x, shown.y};
}

} // namespace

TipsDialog* TipsDialog::createTipsDialog(int touchPriority, const std::string& title, const std::string& text,
                                         rt::Vec2 anchor, int arrowKind, float labelWidth) {
    TipsDialog* bubble = create();
    if (bubble) bubble->set(title, text, anchor, touchPriority, arrowKind, labelWidth);
    return bubble;
}

bool TipsDialog::init() {
    rt::ui::Widget* layout = rt::ui::readLayout("tipsDialog.json");
    if (!RT_ASSERT(layout, "create tipsDialog failed.")) return false;
    auto* canvas = rt::make<rt::ui::Canvas>();
    canvas->addChild(layout);
    addChild(canvas);
    listenForTouch(0);

    setViewRoot(layout);
    titleLabel = widget("title_lbf");
    textLabel = widget("content_lbf");
    background = widget("bg_img");
    arrow = widget("arrow_img");
    return titleLabel && textLabel && background && arrow;
}

void TipsDialog::set(const std::string& title, const std::string& text, rt::Vec2 anchor, int touchPriority,
                     int arrowKind, float labelWidth) {
    const rt::Size titleSize = write(titleLabel, FontType::FONT_OUTLINE_BLUE, 'C', title, labelWidth);
    fitAround(titleSize, write(textLabel, FontType::FONT_BLUE, 'L', text, labelWidth));
    // Kind 0 hides the arrow and centres the bubble, whatever the anchor. A negative kind hides it
    // too, but keeps to the anchor.
    arrow->setVisible(arrowKind > 0);
    setPosition(arrowKind == 0 ? rt::windowSize().centre() : anchor);
    keepInWindow();
    setTouchPriority(touchPriority);
}

void TipsDialog::fitAround(rt::Size title, rt::Size text) {
    const float width = std::max(title.width, text.width) + sidePadding;
    const float height = std::max(title.height + text.height + 2 * endPadding + titleGap, leastHeight);

    const bool hasTitle = title.height >= 1;
    // Both count from the bubble's middle. A title 30 high and a text 60 high make a height of
    // 140; the text goes to 20 + (60 - 140) / 2 = -20 and the title to 55 - 20 = 35, which leaves
    // 20 at both ends and 10 between.
    textLabel->setY(hasTitle ? endPadding + (text.height - height) / 2 : 0);
    titleLabel->setY(hasTitle ? (height - title.height) / 2 - endPadding : height / 2);

    // The bubble grows upward only, so that its arrow stays where it points.
    const float rise = (height - background->size().height) / 2;
    background->setSize({width, height});
    background->setY(background->position().y + rise);
    arrow->setY(arrow->position().y - rise);
}

void TipsDialog::keepInWindow() {
    const rt::Rect box = background->worldBounds();
    // The left side goes first: x -12 gives a shift of 12. A right edge at 660 in a window 640
    // wide gives -20, and a bubble that fits gives 0.
    const float shift = box.x < 0 ? -box.x : std::min(rt::windowSize().width - box.maxX(), 0.f);
    background->setX(background->position().x + shift);
    arrow->setX(arrow->position().x - shift);
}

bool TipsDialog::onTouchBegan(const rt::Touch&) {
    TipsManager::shared()->clearTips();
    return false;
}
