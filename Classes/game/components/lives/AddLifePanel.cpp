/*
 * Shows a heart with a countdown and offers two ways to more lives: paying for the missing ones at
 * once, or asking friends. The figures are read afresh from the shared UserData.
 * onUserDataChange() redraws price, button and countdown together, on news from UIManager or after
 * a login event, and a one-second timer redraws the countdown in between. Both subscriptions are
 * made in init() and have to be undone in the destructor.
 */
#include "game/components/lives/AddLifePanel.h"

#include "Config.h"
#include "engine/app/AppEvent.h"
#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "engine/app/UserData.h"
#include "engine/fontfactory/Font.h"
#include "engine/social/Social.h"
#include "engine/util/AnimationHelper.h"
#include "engine/util/GrayHelper.h"
#include "game/components/button/DecorateButton.h"
#include "game/components/lives/LifePayment.h"
#include "game/main/UIManager.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/ui/Label.h"

namespace {

constexpr const char* countdownTimer = "countdown";
constexpr float heartDelay = 0.36666f;
constexpr float askTextWidth = 300;
constexpr float refillTextWidth = 140;
constexpr float timeScale = 0.7f;
constexpr int timeZOrder = 16;

UserData& player() {
    return *Application::shared()->getUserData();
}

// Zero stands for a full set: it disables the refill, ends the countdown and makes the price 0.
// With a maximum of 5 and 3 left it gives 2.
int missingLives() {
    return player().getMaxEnergy() - player().getEnergy();
}

// Needs no panel, because onTouchAskFriends() starts closing the panel right after asking and the
// answer may come later. The cast gives null for a null action and for one that is no ShareAction,
// and nothing is saved then.
void rememberAskedFriends(Partner::Action* action) {
    const auto* request = dynamic_cast<Partner::ShareAction*>(action);
    // A friend whom the request has not reached may be asked again at once.
    if (!request || !request->succeeded()) return;
    for (const std::string& id : request->recipients) player().saveAskHeartTime(id);
}

/// Those whom the picker leaves out: a friend who was asked more than a day ago may be asked again.
std::vector<std::string> askedWithinADay() {
    // A copy of the player's list, so erasing from it leaves the saved record as it is.
    std::vector<std::string> ids = player().getAskHeartFriends();
    std::erase_if(ids, [](const std::string& id) { return player().isCanAskHeart(id); });
    return ids;
}

/// Each panel its own, so that one leaving takes none of another's news.
std::string listenerName(const AddLifePanel* panel) {
    return rt::format("AddLifePanel%p", static_cast<const void*>(panel));
}

} // namespace

// The name has to be built from the same address as in init(), or the login subscription would not
// be found and would stay behind.
AddLifePanel::~AddLifePanel() {
    UIManager::shared()->removeListener(this);
    AppEvent::remove(AppEvent::SocialLoginState, listenerName(this));
}

bool AddLifePanel::init() {
    if (!RT_ASSERT(initWithLayout("getmorelives.ExportJson", "action_panel"),
                   "open 'AddLifePanel.json' failed!"))
        return false;
    enterDelay = 0.9f;
    bindButtons();
    setTextData();
    addHeart();

    every(countdownTimer, 1, [this](float) { updateLifeTime(); });
    // Draws the first values. It has to follow addHeart(), which makes the label, and the start of
    // the timer, which it cancels again if the lives are already full.
    onUserDataChange(UserDataType::Lives);
    UIManager::shared()->addListener(this);
    // A login may load another player's save, whose lives nobody reports.
    AppEvent::add(AppEvent::SocialLoginState, listenerName(this),
                  rt::whileAlive(this, [this](const AppEvent*) { onUserDataChange(UserDataType::Lives); }));
    return true;
}

void AddLifePanel::bindButtons() {
    bindButton("closeBg_btn", closeSound, [this] {
        // Set before the exit begins, because the exit event in EnergyHelper reads it to tell this
        // close from one after a refill or after asking friends.
        closedByButton = true;
        onExitBegin();
    });
    if (DecorateButton* ask = bindButton("askfriend_btn", clickSound, [this] { onTouchAskFriends(); })) {
        ask->setDecorateMainButtonEnable(false);
        ask->setDeputyButton(widget("askfriend_Panel"));
        ask->setDeputyColorButton(widget("askfriend_btn"));
        ask->setDeputyColorButton(widget("plus_img"));
    }
    if (DecorateButton* refill = bindButton("refill_panel", noSound, [this] { onTouchRefill(); })) {
        refill->setDecorateMainButtonEnable(false);
        refill->setDeputyButton(widget("refill_btn"));
    }
}

void AddLifePanel::setTextData() {
    setTitleKey("GetLife_title");
    setKey("askFriend_lbf", FontType::FONT_BUTTON, "GetLife_button1", askTextWidth);
    setKey("refill_lbf", FontType::FONT_BUTTON, "refillbtn_title", refillTextWidth);
}

// Makes the countdown label the display of a new bone, attached to the heart's bone "12", so that
// the text follows the animation instead of standing still in front of it.
void AddLifePanel::addHeart() {
    heart = addArmature("heart_img", "uianimation/getMoreLife/lifeHeart.ExportJson", "lifeHeart");
    if (!heart) return;
    heart->setVisible(false);
    heart->setZOrder(-1);

    timeLabel = rt::make<rt::ui::Label>();
    auto* time = rt::make<rt::Bone>("time");
    time->setDisplay(0, timeLabel);
    time->showDisplay(0);
    time->setScale(timeScale);
    time->setZOrder(timeZOrder);
    heart->addBone(time, "12");
}

void AddLifePanel::onEnterBegin() {
    BigBrownActionPanel::onEnterBegin();
    if (heart) AnimationHelper::playAnimationWithEnterLoop(heart, heartDelay, 0, 1);
}

void AddLifePanel::onUserDataChange(UserDataType type) {
    if (type != UserDataType::Lives) return;
    setText("refillPrice_lbf", FontType::FONT_BUTTON, std::to_string(getRefillPrice()));
    setRefillEnable(missingLives() != 0);
    updateLifeTime();
}

// Gives the minutes and seconds until the next life: 90 seconds left read "01:30". Minutes do not
// roll over into hours, so 3600 seconds would read "60:00", and a due time in the past reads
// "00:00".
std::string AddLifePanel::getLifetime() {
    const std::int64_t due = player().getAutoAddEnergyTime() + UserData::SecondsPerLife;
    // A life arrives a moment after it is due.
    const int seconds = static_cast<int>(std::max<std::int64_t>(due - rt::clock::seconds(), 0));
    return rt::format("%02d:%02d", seconds / 60, seconds % 60);
}

// Runs on each tick and after each change of lives. While a life is missing it rewrites the time;
// with none missing it stops the ticks and leaves the text for full lives.
void AddLifePanel::updateLifeTime() {
    if (missingLives() != 0) return setLifeTime(getLifetime());
    cancelTimer(countdownTimer);
    setLifeTime(Application::shared()->getLanguage()->getValue("Map_lifeFullText"));
}

void AddLifePanel::setLifeTime(const std::string& text) {
    Font::createWithText(timeLabel, FontType::FONT_WHITE, text);
}

// Charges for each missing life: with 3 missing and a configured price of 4 the refill costs 12.
int AddLifePanel::getRefillPrice() {
    return missingLives() * Config::at("addLife.heartPrice").getInt();
}

void AddLifePanel::setRefillEnable(bool enabled) {
    setTouchable("refill_panel", enabled);
    if (enabled)
        GrayHelper::resumeWithChildren(widget("refill_btn"));
    else
        GrayHelper::setGrayWithChildren(widget("refill_btn"));
}

// Works the price out again at the tap, so it matches the lives missing now and not those at the
// last redraw. The lives are filled only after the payment has gone through.
void AddLifePanel::onTouchRefill() {
    if (missingLives() == 0) return; // The last one came back under the finger.
    if (!payForLifeItem(LifeItem::Refill, getRefillPrice(), widget("refillPrice_lbf"))) return;
    player().maxEnergy();
    // Comes last, because the callback may begin the panel's exit, as the one from EnergyHelper
    // does.
    if (refillCallback) refillCallback();
}

void AddLifePanel::onTouchAskFriends() {
    Social::shared()->askHeart(askedWithinADay(), rememberAskedFriends);
    onExitBegin();
}
