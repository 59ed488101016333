/*
 * Draws the prize wheel, its chip packs and its counter, and leaves the rules to its owner, which
 * passes in data and handlers. Two members gate the input: buttonsEnabled, which is off during a
 * spin or a message, and chipsInFlight, which counts bought chips that have not landed. During a
 * spin the owner feeds turnUpdate with angles, and at the end it calls turnComplete with the
 * winning id.
 */
#include "game/components/turntable/TurnTablePanel.h"

#include "engine/util/AnimationHelper.h"
#include "engine/util/SoundHelper.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Log.h"
#include "runtime/scene/Director.h"
#include "runtime/scene/Sprite.h"
#include "runtime/ui/LayoutAction.h"

#include <algorithm>

namespace {

constexpr float restingScale = 0.7f;
constexpr float highlightedScale = 0.84f;
constexpr int completeAnimationKeepSeconds = 30;

constexpr rt::Vec2 counterIconOffset{0, 43};
constexpr float flightSeconds = 0.5f;
constexpr float landedChipScale = 0.7f;

constexpr float notEnoughSeconds = 4;

std::string rewardName(int id) {
    return rt::format("reward%d_img", id);
}

} // namespace

bool TurnTablePanel::init() {
    if (!PanelBase::init()) return false;
    layout = loadLayout("turntable.json");
    if (!layout) return false;
    enterSound = "Open_d";
    exitSound = closeSound;

    // Flying chips get a layer of their own, above children of order 0.
    chipLayer = rt::make<rt::Node>();
    addChild(chipLayer, 1);

    bindClose("closeBg_btn");
    bindTap("dialogBg_img", noSound, [this] { onTouchNotEnough(); });
    // Taps on the backdrop count only while the message is up; showNotEnough turns them on.
    setTouchable("dialogBg_img", false);
    if (auto* backdrop = widget("notenoughBg_img")) {
        // Covers the whole window wherever the parent stands, hence the window's corner converted
        // to the parent's space.
        backdrop->setSize(rt::windowSize());
        backdrop->setPosition(backdrop->parent()->worldToLocal({0, 0}));
    }
    setKey("tips_lbf", FontType::FONT_OUTLINE_BLUE, "Turntable_tips");
    setKey("roll_lbf", FontType::FONT_WHITE, "");
    setKey("notenough_lbf", FontType::FONT_OUTLINE_BLUE, "Turntable_notenough");
    return true;
}

void TurnTablePanel::onEnter() {
    playEnterSound();
    PanelBase::onEnter();
    playAction("enter");
}

void TurnTablePanel::onExit() {
    playExitSound();
    PanelBase::onExit();
    playAction("exit");
}

// Refuses while a spin or message holds the buttons or a chip is still flying. Locking the buttons
// at once also makes a second tap during the exit do nothing.
void TurnTablePanel::close() {
    if (!buttonsEnabled || chipsInFlight > 0) return;
    setButtonsEnabled(false);
    exit();
}

// A sector's id picks its widgets: id 3 fills reward3_img and amount3_lbf.
void TurnTablePanel::setBonusData(std::vector<TurnnerBonusData> list) {
    sectors = std::move(list);
    for (const TurnnerBonusData& sector : sectors) {
        setImage(rewardName(sector.id), sector.viewPath);
        setText(rt::format("amount%d_lbf", sector.id), FontType::FONT_NUMBER_SCROE,
                std::to_string(sector.prize.amount));
    }
}

void TurnTablePanel::setPack(int pack, int count, int price, Handler onBuy) {
    const LayoutView view = packView(pack);
    view.setText("amount_lbf", FontType::FONT_NUMBER_SCROE, rt::format("+%d", count));
    view.setText("price_lbf", FontType::FONT_NUMBER_SCROE, std::to_string(price));
    view.bindButton("buyBg_btn", clickSound, std::move(onBuy));
}

// The flag and the widgets change together, because close tests the flag and not the widgets.
void TurnTablePanel::setButtonsEnabled(bool enabled) {
    buttonsEnabled = enabled;
    setTouchable("closeBg_btn", enabled);
    setTouchable("center_btn", enabled);
    for (int pack = 1; pack <= Packs; ++pack) packView(pack).setTouchable("buyBg_btn", enabled);
}

// Keeps the true count but shows it without the chips in flight. With 3 chips and 5 more bought,
// the counter stays at X3 and climbs to X8 as they land; the floor of 0 keeps it from going
// negative.
void TurnTablePanel::setChipNum(int count) {
    chips = count;
    setText("chipNum_lbf", FontType::FONT_BUTTON, rt::format("X%d", std::max(chips - chipsInFlight, 0)));
}

rt::Vec2 TurnTablePanel::getChipsNumPosition() const {
    return worldPositionOf("chipNum_lbf") + counterIconOffset;
}

void TurnTablePanel::playChipsAnimation(float delay, int pack) {
    auto* chip = rt::Sprite::named("graphResources/turntable5.png");
    chip->setVisible(false);
    chip->setPosition(chipLayer->worldToLocal(getBuyChipPosition(pack)));
    chipLayer->addChild(chip);
    // Counted from the launch, not from when the chip becomes visible, so that the counter leaves
    // out those still waiting for their delay.
    ++chipsInFlight;

    // The count must drop before setChipNum, which subtracts it.
    const auto arrive = [this] {
        --chipsInFlight;
        setChipNum(chips);
        SoundHelper::getInstance()->playEffect("GetThings");
    };
    const rt::Vec2 counter = chipLayer->worldToLocal(getChipsNumPosition());
    using namespace rt::act;
    // The chip stays hidden until its delay is over. One with a delay of 0.4 lands after 0.9
    // seconds. The delay action is written with its namespace because the parameter of the same
    // name hides it.
    chip->run(sequence(
        {rt::act::delay(delay), show(),
         together({moveTo(flightSeconds, counter), rotateBy(flightSeconds, TurnnerBonusData::FullTurn),
                   scaleTo(flightSeconds, landedChipScale)}),
         call(arrive), removeSelf()}));
}

// Locks the buttons until the message has gone. The backdrop accepts a tap once the message has
// fully appeared; without a tap, the timer dismisses it.
void TurnTablePanel::showNotEnough() {
    showsNotEnough = true;
    setButtonsEnabled(false);
    playAction("showNotenough", [this] { setTouchable("dialogBg_img", true); });
    after("notEnough", notEnoughSeconds, [this] { onTouchNotEnough(); });
}

void TurnTablePanel::onTouchNotEnough() {
    cancelTimers();
    // Both the tap and the timer end up here. The exchange lets the first one through and turns a
    // later one into nothing, so the hiding plays once.
    if (!std::exchange(showsNotEnough, false)) return;
    setTouchable("dialogBg_img", false);
    playAction("hideNotenough", [this] { setButtonsEnabled(true); });
}

// Turns the wheel and enlarges the reward whose sector contains the angle, while the others return
// to their resting size.
void TurnTablePanel::turnUpdate(int angle) {
    if (auto* wheel = widget("turn_panel")) wheel->setRotation(static_cast<float>(angle));
    for (const TurnnerBonusData& sector : sectors)
        if (auto* reward = widget(rewardName(sector.id)))
            reward->setScale(sector.contains(angle) ? highlightedScale : restingScale);
}

void TurnTablePanel::turnComplete(int id) {
    SoundHelper::getInstance()->playEffect("GamblingStop");
    rt::Node* reward = widget(rewardName(id));
    if (!reward) return;

    // Loaded at the first win and then reused for later ones.
    if (!completeAnimation) {
        AnimationHelper::loadArmatureInfo("uianimation/turntable/turntableComplete.ExportJson",
                                          completeAnimationKeepSeconds);
        completeAnimation = AnimationHelper::getArmature("turntableComplete");
    }
    // A node has one parent at a time, so it leaves the previous reward before it joins this one.
    completeAnimation->remove();
    reward->addChild(completeAnimation);
    completeAnimation->animation().play(0, {.loop = rt::Playback::once});
}

LayoutView TurnTablePanel::packView(int pack) const {
    return LayoutView(widget(rt::format("buy%d_panel", pack)));
}

// Without an action of that name nothing plays and done isn't called, so the message's steps that
// unlock input rely on the layout having it.
void TurnTablePanel::playAction(std::string_view name, std::function<void()> done) {
    if (auto* action = rt::ui::LayoutAction::find(layout, name)) action->play(std::move(done));
}
