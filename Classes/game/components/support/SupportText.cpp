/*
 * Sets the texts of the support panels: plain ones in a system font, links in a game font with a
 * line drawn under them. A widget that isn't found is skipped.
 */
#include "game/components/support/SupportText.h"

#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "engine/fontfactory/Font.h"
#include "game/components/panel/LayoutView.h"
#include "runtime/scene/NineGrid.h"
#include "runtime/text/Label.h"
#include "runtime/ui/Label.h"

namespace SupportText {
namespace {

constexpr rt::Color ink{0, 176, 222};
constexpr float fontSize = 25;

void setUnderline(float width, rt::Node& holder) {
    rt::NineGrid* line = rt::NineGrid::named("graphResources/supportLine.png");
    line->setSize({width, line->size().height});
    // The line grows to the right from the holder's origin and is centred on it vertically.
    line->setAnchor({0, 0.5f});
    holder.addChild(line);
}

} // namespace

void setFontSttribute(const LayoutView& view, std::string_view label, const std::string& key) {
    auto* plain = view.widget<rt::ui::Label>(label);
    if (!plain) return;
    plain->textNode()->setFont("Arial");
    plain->textNode()->setAlign(rt::TextAlign::Left);
    plain->setFontSize(fontSize);
    plain->setColor(ink);
    plain->setText(Application::shared()->getLanguage()->getValue(key));
}

// Adds a new line at each call, so call it once per label.
void setLink(const LayoutView& view, std::string_view label, const std::string& key,
             std::string_view underline) {
    const Font* title = view.setKey(label, FacFont::FONT_BLUE, key);
    rt::Node* holder = view.widget(underline);
    if (!title || !holder) return;
    const rt::Rect box = title->getBoundingBox();
    // The gap before the letters counts too: a box at x 4 that is 120 wide gives a line of 124.
    setUnderline(box.x + box.width, *holder);
}

} // namespace SupportText
