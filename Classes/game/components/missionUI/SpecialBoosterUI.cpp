/*
 * Runs the permanent booster's button as a small state machine. onDataChange works out the state
 * from the lock and the player's data, setState redraws the button for it, and onTouchBooster
 * chooses by it between a tip, a purchase and arming the booster. A finished purchase leads
 * through onBought to Ready.
 */
#include "game/components/missionUI/SpecialBoosterUI.h"

#include "engine/app/LanguageData.h"
#include "engine/app/UserData.h"
#include "engine/util/SoundHelper.h"
#include "game/components/booster/BoosterHelper.h"
#include "game/components/consumeeffect/ConsumeEffect.h"
#include "game/grid/ItemFactroy.h"
#include "game/main/EffectManager.h"
#include "game/sdk/Tracker.h"

namespace {

// The button has two faces: one while it is for sale, and one for its owner.
constexpr const char* saleButton = "boosterBg_btn";
constexpr const char* ownerButton = "boosterBg1_btn";
constexpr const char* pictures[] = {"booster_img", "booster1_img"};

} // namespace

// attach has to succeed first, as the steps after it work on what it sets up. onDataChange comes
// last and gives the finished button its first state.
bool SpecialBoosterUI::init(GridType booster, rt::ui::Widget* place) {
    if (!attach(booster, place)) return false;
    showPrice(FontType::FONT_OUTLINE_BLUE);
    for (const char* picture : pictures) setImage(picture, ItemFactroy::getItemPicName(type));
    bindTouchArea(saleButton);
    bindTouchArea(ownerButton);
    onDataChange();
    return true;
}

void SpecialBoosterUI::onDataChange() {
    // The lock is asked first, so a locked booster shows as locked even to a player who owns it.
    if (isLocked())
        setState(State::Locked);
    else if (!player().getIsPermanentBoosterAvailable())
        setState(State::NotBought);
    else
        setState(enabled ? State::Ready : State::Forbidden);
}

void SpecialBoosterUI::setState(State newState) {
    // Must be set before the rest, because isOwned reads it. isOwned compares by order, so
    // Forbidden and Ready have to stay behind Locked and NotBought in the enum.
    state = newState;
    setShown("available_panel", isOwned());
    setShown("unAvailable_panel", !isOwned());
    if (isOwned()) {
        for (const char* name : {"booster1_img", ownerButton}) setShown(name, true);
    } else {
        for (const char* name : {"lock_lbf", "lock_img"}) setShown(name, state == State::Locked);
        for (const char* name : {"priceIcon_img", "price_lbf"}) setShown(name, state == State::NotBought);
    }
    // The visible face may just have changed, so touches are moved to the matching button. This
    // also undoes an earlier forbid().
    active();
    setBoosterGray(state != State::Ready);
}

void SpecialBoosterUI::setBoosterGray(bool gray) {
    for (const char* picture : pictures) setPictureGray(picture, gray);
}

void SpecialBoosterUI::forbid() {
    setTouchable(saleButton, false);
    setTouchable(ownerButton, false);
}

// Exactly one of the two buttons takes touches, the one whose face is shown.
void SpecialBoosterUI::active() {
    setTouchable(saleButton, !isOwned());
    setTouchable(ownerButton, isOwned());
}

void SpecialBoosterUI::forbidAndGray() {
    enabled = false;
    setState(State::Forbidden);
}

void SpecialBoosterUI::onTouchBooster() {
    switch (state) {
    // Returns before the click sound, which the other three states play.
    case State::Locked: return showLockedTip();
    case State::NotBought:
        // Held, since the way may lead through the shop and the player must get what was paid for.
        BoosterHelper::getInstance()->buyBooster(type, 1, [self = rt::Ref(this)] { self->onBought(); });
        break;
    case State::Forbidden: showRefusalTip(); break;
    case State::Ready: toggle(); break;
    }
    SoundHelper::getInstance()->playEffect(clickSound);
}

// Coins take precedence: goods priced at 300 coins and 5 cash are shown and tracked as 300 coins
// and 0 cash.
void SpecialBoosterUI::onBought() {
    const float coins = goods().coin;
    const float cash = coins > 0 ? 0 : goods().cash;
    // The purchase may finish after the button has left the scene. Then the flying price is left
    // out, but tracking and ownership are still recorded.
    if (root->isRunning()) {
        const rt::Vec2 priceTag = worldPositionOf("price_lbf");
        if (coins > 0) ConsumeEffect::showCoin(-static_cast<int>(coins), priceTag);
        if (cash > 0) ConsumeEffect::showCash(-static_cast<int>(cash), priceTag);
    }
    Tracker::onConsume(Tracker::ConsumeType::MissionBooster, std::to_string(type), coins, cash, missionId(),
                       Tracker::Usage::Kept);
    player().setIsPermanentBoosterAvailable(true);
    setState(State::Ready);
}

void SpecialBoosterUI::toggle() {
    EffectManager::shared()->unselectEffect();
    if (getIsSelected())
        disarm();
    else if (arm())
        track(MissionController::BoosterTrackType::Selected);
}
