#pragma once

#include "game/components/panel/FramedPanels.h"

#include <vector>

class PreGameBoosterUI;
class RankPanel;

/// The door from the map into a mission: its stars so far, the boosters to take along, and the friends'
/// ranking. Play costs a life once the panel has left.
class MissionReadyPanel final : public UpBrownActionPanel {
public:
    /// Gives nothing while such a panel exists, or when the mission is not installed or cannot be read.
    static MissionReadyPanel* show(int mission);
    static MissionReadyPanel* create(int mission) { return rt::create<MissionReadyPanel>(mission); }

    MissionReadyPanel();
    ~MissionReadyPanel() override;
    bool init(int mission);

    int getMissionId() const { return missionId; }
    /// Whether it is leaving for the mission.
    bool isPlayAccepted() const { return playAccepted; }
    /// World rectangles. Slots count from 0.
    rt::Rect getPlayPosition() const;
    rt::Rect getBoosterPosition(std::size_t slot) const;

    void onTouchPlay();
    void onTouchClose();

    void onEnterBegin() override;
    void onEnterComplete() override;
    void onExitBegin() override;
    void onExitComplete() override;

private:
    void addBoosterSlots();
    void addStars();
    void setButtonsTouchable(bool touchable) const;
    void startMission();

    static inline int liveCount = 0;

    int missionId = 0;
    bool playAccepted = false;
    std::vector<rt::Ref<PreGameBoosterUI>> slots;
    RankPanel* rankPanel = nullptr;
};
