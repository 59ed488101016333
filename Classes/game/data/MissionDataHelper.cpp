/*
 * Turns game events into absolute values, writes them to the mission and announces the change
 * afterwards, so a listener that reads the mission in its callback finds the new value. Relative
 * changes to moves, score, goals and boss hit points end in the matching setter and so notify
 * once.
 */
#include "game/data/MissionDataHelper.h"

#include "game/data/Mission.h"

#include <algorithm>

void MissionDataHelper::setLimitStep(int moves) {
    mission.setLimitStepNum(moves);
    dispacher.onStepChanged();
}

void MissionDataHelper::addLimitStep(int moves) {
    setLimitStep(mission.getLimitStepNum() + moves);
}

bool MissionDataHelper::subLimitStep() {
    if (mission.getLimitStepNum() < 1) return false;
    addLimitStep(-1);
    return true;
}

void MissionDataHelper::setScore(int score) {
    mission.setScore(score);
    dispacher.onScoreChanged();
}

void MissionDataHelper::addScore(int points) {
    setScore(mission.getScore() + points);
}

void MissionDataHelper::setCollectItemCurrentCount(CollectItem* goal, int count) {
    goal->collectedCount = count;
    dispacher.onCollectChanged();
}

void MissionDataHelper::collectSomeItem(GridType code, int count) {
    if (CollectItem* goal = mission.findCollectItem(code))
        setCollectItemCurrentCount(goal, goal->collectedCount + count);
}

void MissionDataHelper::setBossHp(int hp) {
    Boss* boss = mission.getBoss();
    if (!boss) return;
    boss->hp = std::max(hp, 0);
    dispacher.onBossHpChanged();
}

bool MissionDataHelper::subBossHp(int damage) {
    const Boss* boss = mission.getBoss();
    if (!boss) return false;
    const bool lives = damage < boss->hp;
    // With 30 hit points, damage of 29 leaves 1 and returns true; damage of 30 or more stores 0
    // and returns false.
    setBossHp(lives ? boss->hp - damage : 0);
    return lives;
}

void MissionDataHelper::resetComboCount(GridType code) {
    // Count and code are both written before the single notification, so no listener sees a new
    // count beside an old code.
    mission.setComboCount(1);
    mission.setComboGridType(code);
    dispacher.onCombeAnimalChanged();
}

void MissionDataHelper::addComboCount() {
    mission.setComboCount(mission.getComboCount() + 1);
    dispacher.onCombeAnimalChanged();
}
