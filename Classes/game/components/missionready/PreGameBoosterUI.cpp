/*
 * Fills one booster slot from the goods data, the player's stock and the current mission, and
 * turns a touch into a tip, a selection or a purchase. The lock is checked before the stock, so
 * only an unlocked booster with none in stock goes to BoosterHelper, whose callback marks the
 * purchase and selects the slot. A slot with a booster listens to UIManager for stock changes
 * until its destructor. Tracker hears of a booster from comfirmUse or, if it was bought here and
 * not taken along, from the destructor.
 */
#include "game/components/missionready/PreGameBoosterUI.h"

#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "engine/app/UserData.h"
#include "engine/util/EngineUtil.h"
#include "engine/util/GUIUtil.h"
#include "game/components/booster/BoosterHelper.h"
#include "game/components/consumeeffect/ConsumeEffect.h"
#include "game/data/Mission.h"
#include "game/grid/ItemFactroy.h"
#include "game/main/FTUEManager.h"
#include "game/main/MissionManager.h"
#include "game/main/TipsManager.h"
#include "game/main/UIManager.h"
#include "game/sdk/Tracker.h"
#include "runtime/core/Log.h"

namespace {

constexpr const char* layoutFile = "missionReadyBooster.json";
constexpr float layoutCacheSeconds = 100000;
constexpr float coinIconScale = 0.6f;
constexpr float cashIconScale = 0.4f;
constexpr int tipArrowDown = 1;
constexpr float tipOwnWidth = -1;

} // namespace

bool PreGameBoosterUI::init(GridType booster) {
    view = GUIUtil::getInstance()->getWidgetByName(layoutFile, layoutCacheSeconds);
    if (!view) {
        rt::logFault("open '%s' failed!", layoutFile);
        return false;
    }
    setViewRoot(view);
    type = booster;
    // Without a current mission the id stays 0, and the tracking reports carry that.
    if (const Mission* mission = MissionManager::sharedManager()->getMission()) missionId = mission->getId();
    RT_ASSERT(optionalWidget("gou_img"), "PreGameBoosterUI::init() gou_img missing.");

    // The view is reference-counted and may be held elsewhere for longer than this slot, so the
    // handler acts only while the slot is alive.
    bindButton("boosterBg_img", clickSound, rt::whileAlive(this, [this] { onTouchBooster(); }));
    if (rt::Node* amount = optionalWidget("amountBg_img");
        RT_ASSERT(amount, "PreGameBoosterUI::init() amountBg_img missing."))
        amount->setVisible(owned() > 0);
    showAmount();
    showPrice();
    // Has to follow bindButton, which makes the background touchable; for an empty slot this turns
    // touch off again.
    setExistState(type != emptySlot);
    return true;
}

PreGameBoosterUI::~PreGameBoosterUI() {
    UIManager::shared()->removeListener(this);
    // A booster bought here but never handed to a mission is reported as kept; `used` prevents a
    // second report after comfirmUse.
    if (boughtHere && !used) track(false);
}

const GoodsInfo& PreGameBoosterUI::goods() const {
    return Application::shared()->getLanguage()->getGoods(type);
}

int PreGameBoosterUI::owned() const {
    return Application::shared()->getUserData()->getBoosterNumber(type);
}

rt::Rect PreGameBoosterUI::getRect() const {
    const rt::Node* background = widget("boosterBg_img");
    return background ? background->worldBounds() : rt::Rect{};
}

void PreGameBoosterUI::showAmount() {
    if (owned() > 0) setText("amount_lbf", FontType::FONT_OUTLINE_BLUE, std::to_string(owned()));
}

void PreGameBoosterUI::showPrice() {
    // Coins win when both prices are set, and onBought follows the same order: 900 coins and 2
    // cash show "900" with the coin picture.
    const bool inCoins = goods().coin > 0;
    const float price = inCoins ? goods().coin : goods().cash;
    if (price <= 0) return;

    setText("coin_lbf", FontType::FONT_OUTLINE_BLUE, EngineUtil::cFormat("%.0f", price));
    setImage("coinIcon_img",
             inCoins ? "graphResources/cashcoin/coin7.png" : "graphResources/cashcoin/cash.png");
    if (rt::Node* icon = optionalWidget("coinIcon_img"))
        icon->setScale(inCoins ? coinIconScale : cashIconScale);
}

void PreGameBoosterUI::setExistState(bool exists) {
    setTouchable("boosterBg_img", exists);
    setShown("booster_img", exists);
    setShown("bigLock_img", !exists);
    if (!exists) {
        setShown("coinBg_img", false);
        setShown("lock_img", false);
        return;
    }
    setImage("booster_img", ItemFactroy::getItemPicName(type));
    // With lv 9, a top level of 8 locks the booster and 9 opens it. A locked slot stays touchable,
    // because the touch brings up the tip.
    setLockState(static_cast<int>(Application::shared()->getUserData()->getMaxLevel()) < goods().lv);
    UIManager::shared()->addListener(this);
}

void PreGameBoosterUI::setLockState(bool isLocked) {
    locked = isLocked;
    setShown("lock_img", locked);
    setShown("coinBg_img", !locked);
}

// Checks neither lock nor stock; onTouchBooster does that before it calls here.
void PreGameBoosterUI::setSelectedState(bool isSelected) {
    selected = isSelected;
    setShown("gou_img", selected);
    setShown("coinBg_img", !selected);
    setShown("amountBg_img", !selected);
}

void PreGameBoosterUI::onTouchBooster() {
    FTUEManager::shared()->removeFtue();
    if (locked) return showLockTip();
    if (owned() > 0) return setSelectedState(!selected);
    BoosterHelper::getInstance()->buyBooster(type, 1, rt::whileAlive(this, [this] { onBought(); }));
}

void PreGameBoosterUI::showLockTip() const {
    // The text names lv + 1: an lv of 9 reads as level 10.
    const std::string text = Application::shared()->getLanguage()->getReplacedValue(
        "Booster_locked", {{"level", std::to_string(goods().lv + 1)}});
    TipsManager::shared()->showTips(goods().name, text, worldPositionOf("boosterBg_img"), tipArrowDown,
                                    tipOwnWidth);
}

void PreGameBoosterUI::onBought() {
    boughtHere = true;
    if (goods().coin > 0) {
        paidWithCoins = true;
        ConsumeEffect::showCoin(-static_cast<int>(goods().coin), worldPositionOf("coin_lbf"));
    } else if (goods().cash > 0) {
        paidWithCash = true;
        ConsumeEffect::showCash(-static_cast<int>(goods().cash), worldPositionOf("coin_lbf"));
    }
    // The stock is read again after the purchase. If it has arrived, an unselected slot becomes
    // selected without a second touch.
    if (owned() > 0) setSelectedState(!selected);
}

void PreGameBoosterUI::comfirmUse() {
    MissionManager::sharedManager()->addFrontBooster(type);
    used = true;
    // Reports UsedNow for a booster bought in this slot and Kept for one from earlier stock, where
    // both payment flags are false.
    track(boughtHere);
}

void PreGameBoosterUI::track(bool usedAtOnce) const {
    Tracker::onConsume(Tracker::ConsumeType::PreGameBooster, std::to_string(type), paidWithCoins,
                       paidWithCash, missionId, usedAtOnce ? Tracker::Usage::UsedNow : Tracker::Usage::Kept);
}

void PreGameBoosterUI::onUserDataChange(UserDataType changed) {
    if (changed == UserDataType::Boosters) showAmount();
}
