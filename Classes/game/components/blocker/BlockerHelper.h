#pragma once

#include "engine/app/IUIEvent.h"
#include "engine/app/UserData.h"
#include "runtime/core/Object.h"

class GetNewLevel;
class UnlockBlockerPanel;

/// The gates between regions. Gate r stands after level r x 10 and opens for friends, cash or stars; the gate
/// at the end of the installed levels offers new ones instead.
class BlockerHelper final : public IUIEvent {
public:
    static BlockerHelper* getInstance();

    bool getIsUnlocked(int region) const;
    /// Shows nothing for a gate that needs no friends.
    void showUnlockBlocker(int region);

    void onUserDataChange(UserDataType type) override;

private:
    BlockerHelper();

    UnlockBlockerPanel* initUnlockBlockerPanel(int region);
    void updateUnlockBlockerPanel(UnlockBlockerPanel& panel);
    /// Pays what the panel shows, once it still stands for the gate as it is.
    void unlockByCash(UnlockBlockerPanel& panel);
    void unlockByStars(UnlockBlockerPanel& panel);
    void onGatePanelExit(const UnlockBlockerPanel& panel);

    GetNewLevel* initGetNewLevelPanel();
    static void startDownloading(GetNewLevel& panel);

    rt::Weak<UnlockBlockerPanel> gatePanel;
    rt::Weak<GetNewLevel> newLevelPanel;
    bool starUnlocked = false; ///< The player has opened the gate on show with stars.

    /// What the gate on show asks for cash, how many friends that stands for, and whose gate, holding which
    /// places, it was asked for.
    struct Prepared {
        int price = 0;
        int missing = 0;
        UserData::SocialInfo owner;
        std::vector<std::string> ids;
    };
    Prepared prepared;
};
