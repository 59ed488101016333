#pragma once

#include "game/components/settlement/SettlementInformation.h"
#include "game/data/GridType.h"

#include <map>
#include <string>
#include <vector>

/// The friends whose score on the mission the player has just overtaken.
struct BeatFriendInfo {
    std::vector<std::string> friends;
    int rank = 0; ///< By score, from 1.
    std::string bestFriend;
};

/// The friends whom the player has just left behind on the map.
struct PassFriendInfo {
    std::vector<std::string> friends;
    int rank = 0; ///< By highest level, from 1.
};

/// A pack of boosters that is offered to a player who keeps failing.
struct FailRecommondBoosterInfo {
    GridType booster = 0;
    int amount = 0;
    float price = 0; ///< Cash.
};

/// Settles a finished mission: stars, the saved best with what a win earns, the comparison with friends, and
/// what the map shows on the player's return. Its records describe the last mission until the next is
/// settled.
class SettlementHelper final {
public:
    static SettlementHelper* getInstance();

    /// Settles the current mission and plays the verdict, which leads back to the map.
    void doSettlement();
    /// Records the running mission's declared win with the score so far, pays for it and saves at once: the
    /// game is going where the phone may end it before the bonus run has settled the mission.
    void keepDeclaredWin();
    /// Settles a mission that was never played, without a verdict and without the first win's rewards.
    void debug_autoPassMission(int missionId, bool win);

    const SettlementInformation& getSettlementInfo() const { return info; }
    const BeatFriendInfo& getBeatFriendInfo() const { return beatInfo; }
    const PassFriendInfo& getPassFriendInfo() const { return passInfo; }
    const std::vector<FailRecommondBoosterInfo>& getFailRecommondBoosterInfos();

    /// Keeps the better score and the better stars.
    void saveSettlementInfo(const SettlementInformation& result);
    void doScoreRank();
    void doMissionRank();
    void showSettlementPanel();
    void showBeatFriend();
    void showPassFriend();
    /// Flies the first win's rewards, which are paid already, to the map's bar once it has come in.
    void onFirstCompleteMission(int missionId);

private:
    SettlementHelper() = default;

    void record(int missionId, bool win, int score, int stars);
    /// The life back, the boosters that the mission unlocks and the first win's coins and cash.
    void payForWin() const;
    void onBackOnMap();
    unsigned failuresOfMission() const;

    SettlementInformation info;
    BeatFriendInfo beatInfo;
    PassFriendInfo passInfo;
    std::map<int, unsigned> failures; ///< By mission, since the launch.
    std::vector<FailRecommondBoosterInfo> recommendedBoosters;
};
