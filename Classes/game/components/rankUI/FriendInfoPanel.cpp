/*
 * Shows a friend's name and level with two buttons, one that sends a heart and one that brags, and
 * keeps both in line with the player's data. `init` works out the two states, and each is worked
 * out again when its data changes or its deadline passes. A state sets how its button looks and
 * reacts. While a button waits for its deadline, `update` writes a countdown over its caption.
 */
#include "game/components/rankUI/FriendInfoPanel.h"

#include "engine/app/Application.h"
#include "engine/app/DataManagerBase.h"
#include "engine/app/Language.h"
#include "engine/social/Social.h"
#include "engine/util/EngineUtil.h"
#include "engine/util/FriendPicCache.h"
#include "engine/util/SoundHelper.h"
#include "game/components/button/DecorateButton.h"
#include "game/main/TipsManager.h"
#include "game/main/UIManager.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/ui/LayoutAction.h"

#include <algorithm>
#include <ctime>

namespace {

constexpr int readyOpacity = 255;
constexpr int restingOpacity = 150;
constexpr int pointingTip = 1;
constexpr float wideTip = 500;
constexpr float narrowTip = 300;
constexpr float layoutsOwnWidth = -1;
constexpr int minute = 60;
constexpr int hour = 3600;

UserData& player() {
    return *Application::shared()->getUserData();
}

const Language& language() {
    return *Application::shared()->getLanguage();
}

/// Up to a minute late, since the seconds are not taken off.
std::int64_t localMidnightAfter(std::int64_t time) {
    const auto moment = static_cast<std::time_t>(time);
    std::tm local{};
    localtime_r(&moment, &local);
    // At 21:15:40 this adds 2 hours and 45 minutes, 9900 seconds, and arrives at 00:00:40. The
    // hours count only to 23 because the minutes make up the last one.
    return time + hour * (23 - local.tm_hour) + minute * (60 - local.tm_min);
}

} // namespace

FriendInfoPanel::FriendInfoPanel() {
    UIManager::shared()->addListener(this);
}

FriendInfoPanel::~FriendInfoPanel() {
    UIManager::shared()->removeListener(this);
    // Stops an action that is still playing.
    setStateAction(nullptr);
}

bool FriendInfoPanel::init(const std::string& id, int rankedLevel) {
    friendId = id;
    level = rankedLevel;
    if (!RT_ASSERT(initWithLayout("friendInfo.ExportJson", "action_panel"), "open 'friendInfo.json' failed!"))
        return false;
    startUpdates();

    bindClose("closeBg_btn");
    FriendPicCache::shared()->addRoundPhoto(friendId, widget("photoBg_img"));
    // `initBragState` below changes this button, so it has to be bound first.
    bragButton = bindAction("red_btn", "bragBtn_panel", [this] { onTouchBrag(); });
    bindAction("green_btn", "greenBtn_panel", [this] { onTouchSend(); });
    initText();
    initHeartState();
    initBragState();
    return true;
}

DecorateButton* FriendInfoPanel::bindAction(std::string_view button, std::string_view companion,
                                            Handler handler) {
    // Bound without a sound, since the handlers play one themselves, and for a brag only once it
    // goes ahead.
    DecorateButton* decoration = bindButton(button, noSound, std::move(handler));
    if (!decoration) return nullptr;
    decoration->setDecorateMainButtonEnable(false);
    decoration->setDeputyButton(widget(companion));
    decoration->setOriginalScale(1, 1);
    return decoration;
}

void FriendInfoPanel::initText() {
    const std::string name = Social::shared()->getFriend(friendId).getName();
    setText("name_lbf", FontType::FONT_WHITE, name.empty() ? "Friend" : name);

    const bool isMe = friendId == DataManagerBase::getFacebookId();
    // The friend may be the player, whose level then comes from the player's own record.
    const int reached = isMe ? static_cast<int>(player().getMaxLevel())
                             : static_cast<int>(player().getFriend(friendId).max_lv);
    setKey("lvInfo_lbf", FontType::FONT_OUTLINE_BLUE, "FriendInfo_text", {{"id", std::to_string(reached)}});
}

void FriendInfoPanel::initHeartState() {
    // The wait runs from the last heart sent to this friend. At the very second of the deadline
    // the button is ready again.
    sendDeadline = player().getSendHeartTime(friendId) + FBUserData::HeartWindow;
    setSendState(rt::clock::seconds() >= sendDeadline);
}

void FriendInfoPanel::setSendState(bool ready) {
    sendReady = ready;
    setReadyLook("green_btn", ready);
    setTouchable("green_btn", ready);
    setImage("heart_img", ready ? "graphResources/heartPlusFull.png" : "graphResources/heartPlusEmpty.png");
    // This is set for a resting button too; the next `update` puts the countdown in its place.
    showCaption("send_lbf", "FriendInfo_button2");
}

bool FriendInfoPanel::hasBeatenFriend() const {
    const auto& results = player().getFriendScore(level);
    const auto theirs = std::ranges::find(results, friendId, &LocalServer::FriendLevel::id);
    // A friend without a result on this level counts as beaten, but an equal score does not beat
    // one.
    return theirs == results.end() || player().getScore(level).score > theirs->level.score;
}

void FriendInfoPanel::initBragState() {
    // The score is checked before the daily limit, so a friend who is not beaten never gets a
    // countdown.
    if (!hasBeatenFriend()) return setBragState(BragState::NotBeaten);
    if (player().isCanBrag(friendId)) return setBragState(BragState::Allowed);
    bragDeadline = localMidnightAfter(player().getBragTime(friendId));
    setBragState(BragState::LimitReached);
}

void FriendInfoPanel::setBragState(BragState state) {
    bragState = state;
    const bool allowed = state == BragState::Allowed;
    setReadyLook("red_btn", allowed);
    setReadyLook("hand_img", allowed);
    // Unlike the button for hearts, this one is not made untouchable: a tap has to reach
    // `onTouchBrag`, which explains why bragging is refused.
    if (bragButton) bragButton->setNormalActionEnable(allowed);
    showCaption("brag_lbf", "FriendInfo_button1");
}

void FriendInfoPanel::setStateAction(rt::ui::LayoutAction* action) {
    if (stateAction) stateAction->stop();
    stateAction = action;
    if (stateAction) stateAction->play();
}

void FriendInfoPanel::onTouchSend() {
    SoundHelper::getInstance()->playDefEffect();
    // The answer may come after the panel has closed, so the callback keeps the panel alive. It
    // leaves the button as it is; the new state comes through `onUserDataChange` with
    // `SendHeartTime`.
    Social::shared()->sendHeart(friendId, [panel = rt::Ref(this)](const Partner::Action* answer) {
        if (!answer || !answer->succeeded()) return;
        const std::string name = Social::shared()->getFriend(panel->friendId).getName();
        panel->showTip("send_lbf", language().getValue("SendHeart_success_title"),
                       language().getReplacedValue("SendHeart_success_content", {{"name", name}}), wideTip);
    });
}

void FriendInfoPanel::onTouchBrag() {
    if (bragState == BragState::LimitReached)
        return showTip("brag_lbf", "", language().getValue("Brag_timelimit_content"), layoutsOwnWidth);
    if (bragState == BragState::NotBeaten)
        return showTip("brag_lbf", language().getValue("Brag_disable_title"),
                       language().getValue("Brag_disable_content"), narrowTip);

    SoundHelper::getInstance()->playDefEffect();
    Social::shared()->sendBrag(friendId, [panel = rt::Ref(this)](const Partner::Action* answer) {
        if (!answer || !answer->succeeded()) return;
        panel->showTip("brag_lbf", language().getValue("Brag_success_title"),
                       language().getValue("Brag_success_content"), wideTip);
        // The tip takes its position from a label of this panel, so it is shown before the panel
        // closes.
        panel->close();
    });
}

void FriendInfoPanel::update(float) {
    const std::int64_t now = rt::clock::seconds();
    // A wait that has run out is worked out anew from the player's data, which may hold a later
    // sending time. The next line therefore checks `sendReady` again and counts towards the new
    // deadline.
    if (!sendReady && now >= sendDeadline) initHeartState();
    if (!sendReady) showCountdown("send_lbf", sendDeadline - now);

    if (bragState != BragState::LimitReached) return;
    if (now < bragDeadline)
        showCountdown("brag_lbf", bragDeadline - now);
    else
        initBragState();
}

void FriendInfoPanel::onUserDataChange(UserDataType type) {
    if (type == UserDataType::SendHeartTime) initHeartState();
    if (type == UserDataType::BragTime) initBragState();
}

void FriendInfoPanel::setReadyLook(std::string_view name, bool ready) const {
    if (rt::Node* part = widget(name)) part->setOpacity(ready ? readyOpacity : restingOpacity);
}

void FriendInfoPanel::showCaption(const char* label, const char* key) {
    // Forgets the last countdown. Otherwise a later one with the same text would pass for already
    // shown, and the caption would stay.
    countdowns.erase(label);
    setKey(label, FontType::FONT_BUTTON, key);
}

void FriendInfoPanel::showCountdown(const char* label, std::int64_t seconds) {
    // Hours and whole minutes, rounded down: 7325 seconds give 02:02, and the last 59 give 00:00.
    const std::string text = EngineUtil::cFormat("%02d:%02d", static_cast<int>(seconds / hour),
                                                 static_cast<int>(seconds % hour / minute));
    // The text changes once a minute but is worked out at each update, so the label is set only
    // when the new text differs from the stored one.
    if (std::exchange(countdowns[label], text) != text) setText(label, FontType::FONT_BUTTON, text);
}

void FriendInfoPanel::showTip(std::string_view label, const std::string& title, const std::string& text,
                              float width) const {
    if (const rt::Node* anchor = widget(label))
        TipsManager::shared()->showTips(title, text, anchor->worldPosition(), pointingTip, width);
}
