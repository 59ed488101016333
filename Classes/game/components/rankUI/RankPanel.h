#pragma once

#include "engine/app/IUIEvent.h"
#include "engine/app/LocalServer.h"
#include "game/components/panel/PanelBase.h"

class RankList;
class RankListCell;
class ScrollPointsMoving;

/// The strip along the bottom of the window that ranks the player among the friends on one level, or invites
/// a guest to connect. It is the child of another panel, which drives its coming and going.
class RankPanel final : public PanelBase, public IUIEvent {
public:
    /// Null without its layout.
    static RankPanel* create(int level) { return rt::create<RankPanel>(level); }

    RankPanel();
    ~RankPanel() override;
    bool init(int rankedLevel);

    void playEnterAction();
    void playExitAction();
    void rankEnter();
    void rankExit();

    void setConnectState(bool connected);
    /// Sorts the friends' results, keeps the best five, adds the player's and returns the player's rank among
    /// them all.
    int insertMeAndSort(std::vector<LocalServer::FriendLevel>& entries) const;

    void onTouchFacebook();
    void showFBLoginResult(bool succeeded) override;

private:
    void initConnect();
    void initNoConnect();
    RankList* createPages();
    RankListCell* createFriendCard(const std::string& id, int rank) const;
    static RankListCell* createMyCard(int rank);

    int level = 0;
    rt::ui::Image* strip = nullptr;
    rt::Ref<ScrollPointsMoving> dots;
    RankList* list = nullptr;
    std::vector<RankListCell*> cards;
};
