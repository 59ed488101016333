/*
 * Runs one card of the daily bonus through its cycle of closed, opened and closed again. A touch
 * pays for the card, credits its prize and tells the listener; turning the card over is left to
 * calls of `open` and `close`. The flags `closed` and `selected`, together with the price, choose
 * the background, and they are set before a flip because the picture changes halfway through it.
 * While a countdown shows, `update` redraws it and deals a free bonus when the time is up.
 */
#include "game/components/dailybonus/BonusCard.h"

#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "engine/util/GUIUtil.h"
#include "engine/util/SoundHelper.h"
#include "game/components/button/DecorateButton.h"
#include "game/components/buy/BuyHelper.h"
#include "game/components/consumeeffect/ConsumeEffect.h"
#include "game/components/dailybonus/DailyBonusHelper.h"
#include "game/sdk/SDK.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/scene/NineGrid.h"
#include "runtime/scene/ProgressSprite.h"
#include "runtime/scene/Sprite.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/LayoutAction.h"

namespace {

constexpr float freeLabelWidth = 150;
constexpr float buttonLeaveSeconds = 0.24f;
constexpr float halfFlipSeconds = 0.2f;

constexpr int flipAnimationKeepSeconds = 60;
constexpr rt::Rect haloCentre{41, 43, 3, 3};
constexpr rt::Size haloSize{182, 254};

constexpr unsigned lastLevelWithoutAds = 15;
constexpr float adInterval = 14400;

UserData& player() {
    return *Application::shared()->getUserData();
}

const DailyBonusHelper& rules() {
    return *DailyBonusHelper::getInstance();
}

// Runs when the cash shop has closed. A video is offered only to a player without energy whose
// highest level is 16 or more.
void offerVideo() {
    if (player().getEnergy() == 0 && player().getMaxLevel() > lastLevelWithoutAds)
        SDK::showAds(SDK::AdPlacement::AarkiVideo, {}, adInterval);
}

} // namespace

bool BonusCard::init(IBonusCardEvent* cardListener) {
    listener = cardListener;
    layout = GUIUtil::getInstance()->getWidgetByName("bonusCard.json");
    if (!layout) {
        rt::logFault("read bonusCard.json failed!");
        return false;
    }
    addChild(layout);
    setViewRoot(layout);

    face = widget("bg_img");
    rt::Node* dial = widget("countTime_img");
    // Both widgets are needed later without further checks: the face takes the touches and flips,
    // and the dial carries the countdown.
    if (!face || !dial) return false;

    DecorateButton* press = bindButton("bg_img", clickSound, [this] { onTouchReleased(); });
    press->setDeputyButton(widget("button_btn"));
    press->setDecorateMainButtonEnable(false);
    face->onPress = [this] { onTouchBegan(); };
    face->onCancel = [this] { onTouchCancel(); };
    setText("time_lbf", FontType::FONT_OUTLINE_BLUE, "00:00:00");
    setKey("free_lbf", FontType::FONT_OUTLINE_BLUE, "DailyBonus_freeButton", freeLabelWidth);

    countdown = rt::make<rt::ProgressSprite>(rt::Sprite::named("graphResources/bonusCountTime.png")->frame(),
                                             rt::ProgressSprite::Style::Radial);
    dial->addChild(countdown);
    initFlipAnimation();
    startUpdates();
    return true;
}

void BonusCard::initFlipAnimation() {
    flipAnimation =
        addArmature("bg_img", "uianimation/fanpai1/fanpai.ExportJson", "fanpai", flipAnimationKeepSeconds);
    rt::Bone* bone = flipAnimation->bone("pai");
    if (!bone) return;

    // The halo replaces the bone's first display; without the bone the animation keeps its own
    // picture.
    rt::NineGrid* halo = rt::NineGrid::named("fanpai1.png", haloCentre);
    halo->setSize(haloSize);
    halo->setAnchor({0, 1});
    bone->setDisplay(0, halo);
}

// Also called by `update` for a card already on the table, so it sets up all that depends on the
// bonus again.
void BonusCard::initData(BonusData dealt, int place) {
    data = std::move(dealt);
    index = place;
    setBonusTexture();
    setShown("bonus_img", false);
    initButton();
    initCardBg();
}

void BonusCard::update(float) {
    if (!showsCountdown()) return;

    const int seconds = rules().getTimeToFree();
    if (seconds <= 0) return initData(rules().randGetBonusData().forFree(), index);
    // The text and the ring are redrawn only when the second has changed.
    if (seconds == std::exchange(shownSeconds, seconds)) return;
    // 3725 seconds, for example, read 01:02:05.
    setText("time_lbf", FontType::FONT_OUTLINE_BLUE,
            rt::format("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60));
    // The ring shows the share of the waiting time that has passed, in whole percent because the
    // division is between integers: with a quarter of the time left it stands at about 75.
    countdown->setPercentage(
        static_cast<float>(100 - seconds / (DailyBonusHelper::SecondsPerFreeCard / 100)));
}

void BonusCard::highlightButton(bool highlighted) const {
    if (auto* button = widget<rt::ui::Button>("button_btn")) button->setHighlighted(highlighted);
}

void BonusCard::onTouchReleased() {
    // The highlight goes even when the touch leads to nothing.
    highlightButton(false);
    // The flag is tested first, so a forbidden card costs nothing.
    if (!touchAllowed || !pay()) return;
    data.prize.grant(Tracker::EarnType::DailyCard);
    listener->onOpen(index, data.prize);
}

// Gives true when the card may be opened. Whether it is free is asked of the rules and not read
// from the card's price.
bool BonusCard::pay() {
    if (rules().isFree()) {
        player().setLastLoginTimeStamp(rt::clock::seconds());
        return true;
    }
    // With too little cash the shop opens and the touch ends here; the player has to touch the
    // card again after buying.
    if (!player().subCash(static_cast<float>(data.price))) {
        BuyHelper::getInstance()->showBuyCashPanelAutoExit(offerVideo);
        return false;
    }
    Tracker::onConsume(Tracker::ConsumeType::DailyCard, std::to_string(data.price), 0, data.price,
                       static_cast<int>(player().getMaxLevel()));
    // Negated, so that the floating text shows a loss.
    ConsumeEffect::showCash(-data.price, worldPositionOf("cash_lbf"));
    return true;
}

// Locks the card by the flag and by the widget; `onClosed` lifts both.
void BonusCard::forbid() {
    touchAllowed = false;
    face->setTouchable(false);
}

void BonusCard::open(bool chosen) {
    selected = chosen;
    closed = false;
    playAction("hideButton");
    // The flip waits 0.24 seconds while the button leaves, then takes two halves of 0.2 seconds,
    // so the selected card's animation starts after 0.64 seconds.
    flip(
        buttonLeaveSeconds, [this] { onOpening(); },
        [this] {
            if (selected) showSelectedAnimation();
        });
}

void BonusCard::showSelectedAnimation() {
    flipAnimation->animation().play(0);
}

// Touches are not allowed again here but in `onClosed`, when the flip has ended.
void BonusCard::close() {
    closed = true;
    SoundHelper::getInstance()->playEffect("shuffle");
    flip(
        0, [this] { onClosing(); }, [this] { onClosed(); });
}

// Narrows the face to zero width and widens it again. `atEdge` runs in between, when nothing can
// be seen, which is the moment to swap the contents.
void BonusCard::flip(float delay, std::function<void()> atEdge, std::function<void()> done) {
    using namespace rt::act;
    face->run(sequence({rt::act::delay(delay), scaleTo(halfFlipSeconds, rt::Vec2(0, 1)),
                        call(std::move(atEdge)), scaleTo(halfFlipSeconds, 1), call(std::move(done))}));
}

void BonusCard::onOpening() {
    for (const char* name : {"button_btn", "cash_img", "cash_lbf"}) setShown(name, false);
    for (const char* name : {"bonus_img", "bonus_lbf"}) setShown(name, true);
    setText("bonus_lbf", FontType::FONT_WHITE, std::to_string(data.prize.amount));
    // By now `closed` is false, so this picks the won or the missed face.
    initCardBg();
}

void BonusCard::onClosing() {
    if (auto* button = widget("button_btn")) {
        // Made visible at zero scale, the button stays unseen until `onClosed` plays "showButton".
        button->setScale(0);
        button->setVisible(true);
    }
    for (const char* name : {"bonus_img", "bonus_lbf"}) setShown(name, false);
    // Writes the price again and decides between the price and the free label, since opening has
    // hidden the price.
    initButton();
    initCardBg();
}

void BonusCard::onClosed() {
    touchAllowed = true;
    face->setTouchable(true);
    playAction("showButton");
}

void BonusCard::initButton() {
    // A price of zero is what marks a free card, and the free label and the price exclude each
    // other.
    const bool priced = data.price != 0;
    setText("cash_lbf", FontType::FONT_OUTLINE_BLUE, std::to_string(data.price));
    setShown("cash_lbf", priced);
    setShown("cash_img", priced);
    setShown("free_lbf", !priced);
}

void BonusCard::initCardBg() {
    // The values are the numbers in the picture names: a closed card with a price shows
    // bonusCard3.png, an opened one that was not chosen bonusCard1.png.
    enum Face { Won = 0, Missed = 1, Free = 2, Priced = 3 };
    const Face shown = closed ? (data.price != 0 ? Priced : Free) : (selected ? Won : Missed);
    setImage("bg_img", rt::format("graphResources/bonusCard%d.png", shown));
    // The clock and its dial are shown under the same condition that lets `update` run them.
    setShown("time_lbf", showsCountdown());
    setShown("countTime_img", showsCountdown());
}

void BonusCard::playAction(std::string_view name) {
    // A layout without an action of this name is left as it is.
    if (auto* action = rt::ui::LayoutAction::find(layout, name)) action->play();
}
