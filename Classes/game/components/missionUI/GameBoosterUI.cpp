/*
 * Runs one booster button, whose `state` is fixed by its booster and its lock, while the separate
 * `enabled` flag follows the course of the mission. A touch passes through a chain of tests:
 * refused, locked, out of stock, already selected, and only then armed. A purchase re-enters that
 * chain, so buying and arming take one touch. Stock shown on the badge is read from the player's
 * data whenever onDataChange() is called.
 */
#include "game/components/missionUI/GameBoosterUI.h"

#include "Config.h"
#include "engine/app/LanguageData.h"
#include "engine/app/UserData.h"
#include "engine/util/AnimationHelper.h"
#include "engine/util/SoundHelper.h"
#include "game/components/buy/BuyHelper.h"
#include "game/components/consumeeffect/ConsumeEffect.h"
#include "game/grid/ItemFactroy.h"
#include "game/main/FTUEManager.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Log.h"

namespace act = rt::act;

namespace {

using TrackType = MissionController::BoosterTrackType;

constexpr rt::Vec2 lockPosition{-5, 10};
constexpr int debugGift = 3;

} // namespace

bool GameBoosterUI::init(GridType booster, rt::ui::Widget* place) {
    if (!attach(booster, place)) return false;
    RT_ASSERT(optionalWidget("lock_img"), "get \"lock_img\" failed");
    RT_ASSERT(optionalWidget("lock_lbf"), "get \"numLbf\" failed");
    addLock();
    // Has to follow addLock(), because setState() uses `lock` without a null test for every state
    // but Empty.
    setState(type == GridCode::empty ? State::Empty : isLocked() ? State::Locked : State::Normal);

    if (state != State::Empty) {
        bindTouchArea("light_img");
        if (rt::ui::Widget* area = widget("light_img"))
            area->onCancel = rt::whileAlive(this, [this] { onTouchCancelled(); });
        setImage("booster_img", ItemFactroy::getItemPicName(type));
        showPrice(FontType::FONT_NUMBER_BLUE);
    }
    // setState() shows the number's background on each unlocked button; this hides it again when
    // the player owns none.
    onDataChange();
    forbid();
    return true;
}

void GameBoosterUI::addLock() {
    lock = AnimationHelper::loadArmature("uianimation/missionUI/weijiesuo.ExportJson");
    lock->setPosition(lockPosition);
    lock->setVisible(false);
    lock->animation().play(0);
    lock->animation().goToFrame(0, false);
    const rt::Node* stillLock = widget("lock_img");
    // The animated lock takes the depth of the still picture it stands in for, or 0 if the layout
    // has none.
    root->addChild(lock, stillLock ? stillLock->zOrder() : 0);
}

void GameBoosterUI::setState(State newState) {
    state = newState;
    root->setVisible(state != State::Empty);
    if (state == State::Empty) return;

    const bool locked = state == State::Locked;
    // The still lock is hidden in both states, as the animated one replaces it.
    setShown("lock_img", false);
    lock->setVisible(locked);
    setShown("lock_lbf", locked);
    for (const char* name : {"price_lbf", "priceIcon_img", "numBg_img", "num_lbf"}) setShown(name, !locked);
    // The touch area stays shown on a locked button too, so that a touch can still play the lock
    // and bring up its tip.
    for (const char* name : {"boosterBg_btn", "light_img", "booster_img"}) setShown(name, true);
    setBoosterGray(locked);
}

void GameBoosterUI::onDataChange() {
    // Only an unlocked button has a count. setState() does not refresh it, so a change to Normal
    // needs a call of this method afterwards.
    if (state != State::Normal) return;
    const int owned = player().getBoosterNumber(type);
    setShown("numBg_img", owned > 0);
    if (owned > 0) setText("num_lbf", FontType::FONT_NUMBER_BLUE, std::to_string(owned));
}

void GameBoosterUI::forbid() {
    // This cuts off touches altogether, whereas forbidAndGray() leaves the area touchable and only
    // clears `enabled`, so that a touch there is answered with the refusal tip.
    if (state != State::Empty) setTouchable("light_img", false);
}

void GameBoosterUI::active() {
    if (state != State::Empty) setTouchable("light_img", true);
}

void GameBoosterUI::forbidAndGray() {
    // The exchange makes a repeated call do nothing. Locked buttons are passed over here and in
    // activeAndResumeGray(), so a locked picture never loses its gray that way.
    if (state == State::Normal && std::exchange(enabled, false)) setBoosterGray(true);
}

void GameBoosterUI::activeAndResumeGray() {
    if (state == State::Normal && !std::exchange(enabled, true)) setBoosterGray(false);
}

void GameBoosterUI::playSelectAction(bool isSelected) {
    rt::Node* shine = widget("selectedBooster_img");
    if (!shine) return;
    // Two quick touches would otherwise leave a growing and a shrinking action running together.
    shine->stopActions();
    shine->run(isSelected ? act::sequence({act::show(), act::scaleTo(0.2f, 0)})
                          : act::sequence({act::scaleTo(0.3f, 1), act::show()}));
}

void GameBoosterUI::onTouchBooster() {
    if (!enabled) return showRefusalTip();
    if (state == State::Locked) {
        lock->animation().play(0, {.loop = rt::Playback::once});
        return showLockedTip();
    }

    SoundHelper::getInstance()->playEffect(clickSound);
    // While FTUEManager is showing, an empty stock does not lead to a purchase, and the touch goes
    // on to select the booster.
    if (player().getBoosterNumber(type) < 1 && !FTUEManager::shared()->isShowing()) {
        buyPack();
        // Handled again now that it is owned, the touch arms the booster. A pack of none is bought only once.
        if (player().getBoosterNumber(type) >= 1) onTouchBooster();
        return;
    }
    if (getIsSelected()) return disarm();
    track(TrackType::Selected);
    arm();
}

void GameBoosterUI::buyPack() {
    const GoodsInfo& pack = goods();
    const rt::Vec2 priceTag = worldPositionOf("price_lbf");
    int coins = 0;
    int cash = 0;
    // Cash goes before coins: a pack priced at 10 cash and 500 coins costs only the 10 cash. When
    // the player can't pay, a buy panel opens and nothing is added; a pack with neither price
    // gives nothing.
    if (pack.cash > 0) {
        if (!player().subCash(pack.cash)) return BuyHelper::getInstance()->showBuyCashPanelAutoExit({});
        cash = static_cast<int>(pack.cash);
        ConsumeEffect::showCash(-cash, priceTag);
    } else if (pack.coin > 0) {
        if (!player().subCoin(pack.coin)) return BuyHelper::getInstance()->showBuyCoinPanelAutoExit({});
        coins = static_cast<int>(pack.coin);
        ConsumeEffect::showCoin(-coins, priceTag);
    } else {
        return;
    }
    // Reached only once the payment has gone through.
    player().addBoosterNumber(type, pack.count);
    track(TrackType::Bought, coins, cash);
    SoundHelper::getInstance()->playEffect("GetThings");
}

void GameBoosterUI::onTouchCancelled() {
    if (Config::isDebug()) player().addBoosterNumber(type, debugGift);
}
