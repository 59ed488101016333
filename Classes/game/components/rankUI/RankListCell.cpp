/*
 * Loads one of two layouts for a ranking card and fills in its name, rank, score, photo and heart.
 * init has to come first, since the setters look up widgets in the layout and some choose their
 * font by the flag that init stores. setFBId then requests the photo and decides about the heart,
 * which is decided again when the user data reports a changed send time. Touches on a friend's
 * card go out through two handlers, either of which may stay empty.
 */
#include "game/components/rankUI/RankListCell.h"

#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "engine/util/AnimationHelper.h"
#include "engine/util/FriendPicCache.h"
#include "engine/util/GUIUtil.h"
#include "game/main/UIManager.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/ui/LayoutAction.h"

namespace {

constexpr float nameWidth = 160;
constexpr float layoutCacheSeconds = 60;

} // namespace

RankListCell::RankListCell() {
    UIManager::shared()->addListener(this);
}

RankListCell::~RankListCell() {
    UIManager::shared()->removeListener(this);
}

rt::ui::Widget* RankListCell::getMeRankCellWidget() {
    return GUIUtil::getInstance()->getWidgetByName("rankCell_me.json", layoutCacheSeconds);
}

rt::ui::Widget* RankListCell::getFriendRankCellWidget() {
    return GUIUtil::getInstance()->getWidgetByName("rankCell_friend.json", layoutCacheSeconds);
}

bool RankListCell::init(bool isMe) {
    mine = isMe;
    layout = mine ? getMeRankCellWidget() : getFriendRankCellWidget();
    if (!RT_ASSERT(layout, "create rankListCell failed!")) return false;
    addChild(layout);
    setViewRoot(layout);
    // The player's own card ends here without bound buttons, so neither handler fires on it.
    if (mine) return true;

    bindButton("touch_panel", clickSound, [this] {
        // The handler is read at the moment of the touch, so it can be set after init.
        if (onTouchCell) onTouchCell();
    });
    bindButton("sendHeart_img", clickSound, [this] {
        if (onTouchSendLife) onTouchSendLife();
    });
    return true;
}

void RankListCell::setName(const char* name) {
    setText("name_lbf", mine ? FontType::FONT_OUTLINE_GOLD : FontType::FONT_OUTLINE_BLUE, name, nameWidth);
}

void RankListCell::setRank(int rank) {
    setText("rank_lbf", FontType::FONT_WHITE, std::to_string(rank));
}

void RankListCell::setScore(int score) {
    setText("score_lbf", mine ? FontType::FONT_GOLD : FontType::FONT_BLUE, std::to_string(score));
}

void RankListCell::setFBId(const std::string& id) {
    // Stored before refreshHeart, which looks up the last send time under this id.
    friendId = id;
    FriendPicCache::shared()->addRoundPhoto(id, widget("photoFrame_img"));
    refreshHeart();
}

void RankListCell::setSendLifeState(bool canSend) {
    setShown("sendHeart_img", canSend);
    LayoutView::setTouchable("sendHeart_img", canSend);
}

void RankListCell::refreshHeart() {
    const std::int64_t lastSent = Application::shared()->getUserData()->getSendHeartTime(friendId);
    // The window must have passed in full: an age equal to HeartWindow still hides the heart. The
    // player's own card and a card without an id get none.
    setSendLifeState(!mine && !friendId.empty() && rt::clock::seconds() - lastSent > FBUserData::HeartWindow);
}

void RankListCell::onUserDataChange(UserDataType type) {
    if (type == UserDataType::SendHeartTime) refreshHeart();
}

void RankListCell::playEnterAction(float delay) {
    AnimationHelper::playUIAction(rt::ui::LayoutAction::find(layout, "enter"), delay);
}

void RankListCell::playExitAction(float delay) {
    AnimationHelper::playUIAction(rt::ui::LayoutAction::find(layout, "exit"), delay);
}
