/*
 * Holds the behaviour common to booster buttons: attaching to a widget, showing price and tips,
 * and moving between armed and idle. `attach` must come first, since it sets the type and the view
 * that the other methods read. Arming goes through `GameManager`, then the listener, which is
 * expected to call `select`; `disarm` takes the same state back.
 */
#include "game/components/missionUI/BoosterButton.h"

#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "engine/app/UserData.h"
#include "engine/util/GrayHelper.h"
#include "game/components/button/DecorateButton.h"
#include "game/data/Mission.h"
#include "game/main/GameManager.h"
#include "game/main/MissionManager.h"
#include "game/main/TipsManager.h"
#include "runtime/core/Log.h"

namespace {

constexpr float cashIconScale = 0.35f;
constexpr float coinIconScale = 0.2f;
constexpr int tipArrowDown = 1;
constexpr float tipOwnWidth = -1;

} // namespace

bool BoosterButton::attach(GridType booster, rt::ui::Widget* place) {
    if (!RT_ASSERT(place, "booster bg is null")) return false;
    type = booster;
    root = place;
    // Must precede `setKey`, which looks its label up in this view.
    setViewRoot(root);
    setKey("lock_lbf", FontType::FONT_OUTLINE_BLUE, "MissionUI_lock");
    return true;
}

void BoosterButton::bindTouchArea(std::string_view name) {
    DecorateButton* feel = bindButton(name, noSound, rt::whileAlive(this, [this] { onTouchBooster(); }));
    if (!feel) return;
    feel->setDecorateMainButtonEnable(false);
    feel->setDeputyButton(root);
}

UserData& BoosterButton::player() {
    return *Application::shared()->getUserData();
}

int BoosterButton::missionId() {
    const Mission* mission = MissionManager::sharedManager()->getMission();
    // Tracking outside a mission reports the id 0.
    return mission ? mission->getId() : 0;
}

const GoodsInfo& BoosterButton::goods() const {
    return Application::shared()->getLanguage()->getGoods(type);
}

bool BoosterButton::isLocked() const {
    // With `lv` 4, a player at level 3 finds the booster locked and one at level 4 does not. That
    // is why the tip names level 5, the first in which it can be used.
    return static_cast<int>(player().getMaxLevel()) < goods().lv;
}

void BoosterButton::showPrice(FontType font) {
    // Cash takes precedence when the goods have both prices. With neither, the label and the icon
    // stay as they were.
    const bool forCash = goods().cash > 0;
    const float price = forCash ? goods().cash : goods().coin;
    if (price <= 0) return;

    setText("price_lbf", font, rt::format("%.0f", price));
    setImage("priceIcon_img",
             forCash ? "graphResources/cashcoin/cash.png" : "graphResources/cashcoin/coin.png");
    if (rt::Node* icon = widget("priceIcon_img")) icon->setScale(forCash ? cashIconScale : coinIconScale);
}

void BoosterButton::setPictureGray(std::string_view picture, bool gray) {
    (gray ? GrayHelper::setGray : GrayHelper::resume)(widget(picture));
}

void BoosterButton::showLockedTip() const {
    showTip(Application::shared()->getLanguage()->getReplacedValue(
        "Booster_locked", {{"level", std::to_string(goods().lv + 1)}}));
}

void BoosterButton::showRefusalTip() const {
    showTip(goods().des3);
}

void BoosterButton::showTip(const std::string& text) const {
    TipsManager::shared()->showTips(goods().name, text, worldPositionOf("boosterBg_btn"), tipArrowDown,
                                    tipOwnWidth);
}

bool BoosterButton::arm() {
    // A refusal by the game also clears the selection, so the button cannot stay marked for a
    // booster that was not taken.
    if (!GameManager::shared()->usePayItem(type)) {
        unselect();
        return false;
    }
    // Does not set `selected` itself: the flag changes when the listener calls `select`.
    if (selectListener) selectListener(this);
    return true;
}

void BoosterButton::select() {
    MissionController::getInstance()->onSelecteBooster(true, type);
    playSelectAction(true);
    selected = true;
}

void BoosterButton::disarm() {
    // The game lets go of the booster first; then the change is tracked, the mission controller is
    // told and the button returns to its idle look.
    GameManager::shared()->unUsePayItem();
    track(MissionController::BoosterTrackType::Deselected);
    MissionController::getInstance()->onSelecteBooster(false, type);
    playSelectAction(false);
    unselect();
}

void BoosterButton::track(MissionController::BoosterTrackType kind, int coins, int cash) const {
    MissionController::getInstance()->boosterTrack(type, kind, coins, cash, missionId());
}
