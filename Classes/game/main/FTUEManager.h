#pragma once

#include "engine/app/ftue/FTUEManagerBase.h"

#include <functional>

/// The game's tutorial: which step starts where, and the speech bubble and the hand that go with it. Steps on
/// the map and on the mission-ready panel are shown once; those inside a mission, every time it is played.
class FTUEManager final : public FTUEManagerBase {
public:
    /// Gives the y-down window rectangle of what a map step points at.
    using AreaForStep = std::function<rt::Rect(int id)>;

    static FTUEManager* shared();

    void loadFtueData() override;

    /// The map step of a player who has reached that level, 0 standing for this player's; 0 when there is
    /// none.
    int getIdForMap(int level) const;

    void onEnterMap(const AreaForStep& areaFor);
    /// The mission-ready panel of that mission has come in.
    void onShowStartPanel(int mission);
    /// The board has been filled.
    void onEnterGame(rt::Vec2 board, rt::Vec2 infoBackground, rt::Vec2 boosterBar);
    /// Pays for a booster used as the step asked, out of what the step gave: true when it has, whether or
    /// not the player still held it. False when the step gave no such booster, and the player pays.
    bool payForGift(int step, int booster);

private:
    FTUEManager() = default;

    void showFtue(const FtueItem& step) override;
    void hideFtue() override;
    void saveCompleted() override;
    void showDialog(const FtueItem& step);
    void showPromptAnimation(const FtueItem& step);
};
