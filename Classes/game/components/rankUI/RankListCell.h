#pragma once

#include "engine/app/IUIEvent.h"
#include "game/components/panel/LayoutView.h"

/// One person's card in the ranking. A friend's can be touched, and has a heart while a life may be sent.
class RankListCell final : public rt::ui::Widget, public IUIEvent, private LayoutView {
public:
    /// Null without its layout.
    static RankListCell* create(bool isMe) { return rt::create<RankListCell>(isMe); }

    RankListCell();
    ~RankListCell() override;
    bool init(bool isMe);

    /// The person's name, not the node's.
    void setName(const char* name);
    void setRank(int rank);
    void setScore(int score);
    /// Once for a card: shows the photo, and the heart when it is due.
    void setFBId(const std::string& id);
    void setSendLifeState(bool canSend);

    void playEnterAction(float delay);
    void playExitAction(float delay);

    void onUserDataChange(UserDataType type) override;

    Handler onTouchCell;
    Handler onTouchSendLife;

private:
    static rt::ui::Widget* getMeRankCellWidget();
    static rt::ui::Widget* getFriendRankCellWidget();
    void refreshHeart();

    bool mine = false;
    std::string friendId;
    rt::ui::Widget* layout = nullptr;
};
