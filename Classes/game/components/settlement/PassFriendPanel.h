#pragma once

#include "game/components/settlement/FriendProgressPanel.h"

/// Names the friends whom the player has just passed on the map.
class PassFriendPanel final : public FriendProgressPanel {
public:
    static PassFriendPanel* create() { return rt::create<PassFriendPanel>(); }
    bool init();

    /// The first is shown.
    void setPassFriendList(const Ids& ids);
    void setMissionId(int mission);

    void onEnter() override;
};
