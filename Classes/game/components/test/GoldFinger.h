#pragma once

#include "game/components/panel/PanelBase.h"

/// The developers' cheat panel. It is shown with `enter`, outside the panel queues.
class GoldFinger final : public PanelBase {
public:
    static GoldFinger* create() { return rt::create<GoldFinger>(); }

    bool init();

private:
    void onClose() { exit(); }
    /// Despite its name, sets the frame rate.
    void onAddCoin();
    void onAddGem();
    void onReset();
    /// Despite its name, sends some cash flying.
    void onResetFTUE();
    void onTouchedHeartButtons(const rt::Node& button);
    void onTouchedMapAniMoveMode();
    void onTouchedAutoPassMission();
    void onChangeMission();

    int numberIn(std::string_view field) const;
    void showSwitches();
};
