#pragma once

#include "engine/app/IUIEvent.h"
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
    void updateUnlockBlockerPanel(UnlockBlockerPanel& panel) const;
    void unlockByStars(int region);
    void onGatePanelExit(const UnlockBlockerPanel& panel);

    GetNewLevel* initGetNewLevelPanel();
    static void startDownloading(GetNewLevel& panel);

    rt::Weak<UnlockBlockerPanel> gatePanel;
    rt::Weak<GetNewLevel> newLevelPanel;
    int starUnlockedRegion = 0; ///< The gate on show, when the player has opened it with stars.
};
