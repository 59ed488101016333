/*
 * Builds a title and a count once, hidden, and replays one timed animation on their shared
 * container for each combo. The container carries position, scale and opacity, so the two parts
 * move and fade as one.
 */
#include "game/components/missionUI/ComboLayer.h"

#include "engine/fontfactory/Font.h"
#include "runtime/actions/Actions.h"
#include "runtime/core/Log.h"
#include "runtime/scene/Sprite.h"
#include "runtime/ui/Label.h"

namespace act = rt::act;

namespace {

constexpr rt::Vec2 base{15, -80};
constexpr float titleGap = 35;
constexpr float shownScale = 0.4f;

} // namespace

ComboLayer::ComboLayer() {
    addChild(container = rt::make<rt::Node>());
    container->setCascadesColor(true);
    container->setCascadesOpacity(true);
    container->setPosition(base);
    container->setScale(0);
    container->setVisible(false);

    container->addChild(title = rt::Sprite::fromFrameName("graphResources/fonts/fntCombo.png"));
    auto* label = rt::make<rt::ui::Label>();
    container->addChild(label);
    countFont = Font::createWithText(label, FacFont::FONT_NUMBER_COMBO, "");
}

void ComboLayer::play(int count) {
    countFont->setText(rt::format("x%d", count));
    // The count's new width sets the title's place: with a count 40 wide and a title 100 wide, the
    // title goes to -55 and the count to 50.
    title->setX(-countFont->getBoundingBox().width / 2 - titleGap);
    countFont->getParent()->setX(title->size().width / 2);

    // A second combo can arrive during the 0.99 seconds of the first. The old run is stopped, and
    // scale, opacity and place are reset, since a finished run ends faded out, hidden and 62
    // higher.
    container->stopActions();
    container->setScale(0);
    container->setOpacity(255);
    container->setPosition(base);
    container->setVisible(true);
    container->run(act::sequence(
        {act::delay(0.24f), act::scaleTo(0.18f, shownScale), act::moveTo(0.33f, base + rt::Vec2(0, 20)),
         act::together({act::moveTo(0.24f, base + rt::Vec2(0, 62)), act::fadeOut(0.24f)}), act::hide()}));
}
