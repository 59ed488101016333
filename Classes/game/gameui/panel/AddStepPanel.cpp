/*
 * Lays out an offer of moves for a price on one button and closes itself when a countdown runs
 * out. The price and the moves must be set before onEnterBegin, which measures the texts and sizes
 * the button once. The countdown starts later, in onDelayEnter, and runs every frame until time is
 * up or the panel closes. Buying just calls the callback, which is dropped as soon as the exit
 * begins.
 */
#include "game/gameui/panel/AddStepPanel.h"

#include "engine/fontfactory/Font.h"
#include "engine/util/AnimationHelper.h"
#include "engine/util/ImageUtil.h"
#include "engine/util/SoundHelper.h"
#include "runtime/armature/Armature.h"
#include "runtime/ui/Label.h"

namespace {

constexpr int offerSeconds = 10;
constexpr rt::Vec2 clockScale{0.8f, 1.1f};
constexpr float rowOverlap = 10; ///< Glyphs and icons bring a margin of their own.
constexpr float rowMargin = 50;

// A text that was not set or not found counts as having no width.
float widthOf(const Font* font) {
    return font ? font->getBoundingBox().width : 0;
}

} // namespace

bool AddStepPanel::init() {
    if (!initWithLayout("noStep.json", "action_panel")) return false;
    bindClose("closeBg_btn");
    bindButton("price_btn", clickSound, [this] { buy(); });

    setKey("explantation_lbf", FontType::FONT_BLUE, "NoMove_title");
    equalFont = setText("equal_lbf", FontType::FONT_BUTTON, "=");
    movesWordFont = setKey("move_lbf", FontType::FONT_BUTTON, "NoStep_moves");
    setImage("price_img", "graphResources/cashcoin/cash.png");

    clock = addArmature("moves_img", "uianimation/nostep/bushuhaojin.ExportJson", "bushuhaojin");
    if (clock) clock->setScale(clockScale);

    SoundHelper::getInstance()->playEffect("OutOfMoves");
    enterDelay = 1;
    return true;
}

void AddStepPanel::setPrice(int cash) {
    priceFont = setText("price_lbf", FontType::FONT_BUTTON, std::to_string(cash));
}

void AddStepPanel::setMoves(int moves) {
    movesFont = setText("moves_lbf", FontType::FONT_BUTTON, std::to_string(moves));
}

rt::Vec2 AddStepPanel::getPricePosition() const {
    return worldPositionOf("price_lbf");
}

void AddStepPanel::onEnterBegin() {
    SmallBrownActionPanel::onEnterBegin();
    secondsLeft = offerSeconds;
    if (clock) {
        AnimationHelper::playAnimationWithEnterLoop(clock, 0, 0, 1);
        // The number replaces a picture inside the clock's animation and so moves with it. If the
        // swap fails, countdownFont stays null and the countdown runs without a number.
        auto* label = rt::make<rt::ui::Label>();
        if (ImageUtil::changeDisplay(clock->bone("14"), 0, label, false))
            countdownFont =
                Font::createWithText(label, FontType::FONT_NUMBER_TIME, std::to_string(offerSeconds));
    }
    layOutPriceRow();
}

// Centres the five parts around zero as one row. With widths 60, 50, 30, 40 and 100 the row is 280
// less five overlaps of 10, so 230. It starts at -115, the price is centred at -90 and the icon at
// -45, and the button becomes 280 wide with its margin.
void AddStepPanel::layOutPriceRow() {
    const rt::Node* icon = widget("price_img");
    const std::pair<const char*, float> row[] = {{"price_lbf", widthOf(priceFont)},
                                                 {"price_img", icon ? icon->size().width : 0},
                                                 {"equal_lbf", widthOf(equalFont)},
                                                 {"moves_lbf", widthOf(movesFont)},
                                                 {"move_lbf", widthOf(movesWordFont)}};
    float rowWidth = 0;
    for (const auto& [name, width] : row) rowWidth += width - rowOverlap;

    float left = -rowWidth / 2;
    for (const auto& [name, width] : row) {
        if (rt::Node* part = widget(name)) part->setPosition({left + (width - rowOverlap) / 2, 0});
        left += width - rowOverlap;
    }
    autoFitButtonSize(widget("price_btn"), rowWidth + rowMargin, 0);
}

void AddStepPanel::onDelayEnter(float dt) {
    SmallBrownActionPanel::onDelayEnter(dt);
    every("countdown", 0, [this](float frameTime) { countDown(frameTime); });
}

// Updates the number and plays the sound when the whole second changes. From 10, the first short
// frame gives 9.98 and shows 9 at once; 0 is shown during the last second. A long frame skips
// numbers and plays one sound.
void AddStepPanel::countDown(float dt) {
    if (paused || isClosing()) return;
    const int shownBefore = static_cast<int>(secondsLeft);
    secondsLeft -= dt;
    if (secondsLeft <= 0) {
        // Stops the timer before the exit, so that no later frame can begin the exit again.
        cancelTimers();
        return onExitBegin();
    }

    const int shown = static_cast<int>(secondsLeft);
    if (shown == shownBefore) return;
    if (countdownFont) countdownFont->setText(std::to_string(shown));
    SoundHelper::getInstance()->playEffect("Countdown");
}

void AddStepPanel::buy() {
    // A copy, since a purchase closes the panel, which drops the callback.
    if (const Handler callback = buyCallback) callback();
}

// Once the callback is gone, a tap on the button during the exit buys nothing.
void AddStepPanel::onExitBegin() {
    SmallBrownActionPanel::onExitBegin();
    buyCallback = nullptr;
}

void AddStepPanel::onExit() {
    cancelTimers();
    SmallBrownActionPanel::onExit();
}
