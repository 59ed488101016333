#pragma once

#include "game/data/GridType.h"
#include "game/data/MissionDataDispacher.h"

class Mission;
struct CollectItem;

/// The one way in which moves, score, goals, boss hit points and combo change: it writes the mission and then
/// tells the listeners. It lives as long as its mission, so listeners register anew after each parse.
class MissionDataHelper final {
public:
    explicit MissionDataHelper(Mission& mission) : mission(mission) {}

    void addListener(IMission* listener) { dispacher.addListener(listener); }
    void removeListener(IMission* listener) { dispacher.removeListener(listener); }

    void setLimitStep(int moves);
    void addLimitStep(int moves = 1);
    /// False, and silent, when no move is left to take.
    bool subLimitStep();

    void setScore(int score);
    void addScore(int points);

    void setCollectItemCurrentCount(CollectItem* goal, int count);
    /// These do nothing for a code that is no goal, and go on counting beyond the target.
    void collectOneItem(GridType code) { collectSomeItem(code, 1); }
    void collectSomeItem(GridType code, int count);

    void setBossHp(int hp);
    /// Whether there is a boss and it lives on.
    bool subBossHp(int damage);

    /// Starts a new run of length 1.
    void resetComboCount(GridType code);
    void addComboCount();

private:
    Mission& mission;
    MissionDataDispacher dispacher;
};
