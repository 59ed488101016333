#pragma once

#include "game/components/settlement/FriendProgressPanel.h"

/// Names the friends whose score on a mission the player has just beaten.
class BeatFriendPanel final : public FriendProgressPanel {
public:
    static BeatFriendPanel* create() { return rt::create<BeatFriendPanel>(); }
    bool init();

    /// The first three are shown.
    void setBeatedFriend(const Ids& ids, const std::string& bestFriend = {});
    void setMission(int mission);

    void startExit() override;
};
