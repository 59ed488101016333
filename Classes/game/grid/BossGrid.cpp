/*
 * Plays the boss's motions and counts the moves between its attacks. Its hit points are not kept
 * here but read from the mission whenever they are needed, so damage goes through the mission's
 * data helper and the rest motion follows from what is left there. Motions run in a loop of their
 * own: when one ends, onPlayMotionHandler returns to rest, except that death hides the item.
 * isDead is the shared lock that stops rest, hurt and attack motions once the boss has died.
 */
#include "game/grid/BossGrid.h"

#include "game/data/Mission.h"
#include "game/data/MissionDataHelper.h"
#include "game/main/MissionManager.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"

namespace {

constexpr const char* strongMovement = "1";
constexpr const char* weakMovement = "2";
constexpr const char* hurtMovement = "3";
constexpr const char* attackMovement = "4";
constexpr const char* deathMovement = "5";
constexpr double weakBelow = 0.3; ///< Of the full hit points.
constexpr float hurtFadeTime = 0.3f;
constexpr float hurtTintTime = 1;

const Boss* missionBoss() {
    const Mission* mission = MissionManager::sharedManager()->getMission();
    return mission ? mission->getBoss() : nullptr;
}

} // namespace

BossGrid::BossGrid(GridType type, rt::Armature* armature) : ItemGrid(type, armature) {
    watchMotions(armature);
    play2RestMotion();
}

// With a limit of 3 the calls give false, false, true, and then the count starts over. A limit of
// 0 leaves the count untouched.
bool BossGrid::attack() {
    if (attackLimitNum == 0 || ++attackCurrentNum < attackLimitNum) return false;
    attackCurrentNum = 0;
    return true;
}

// A mission without a boss takes no damage and reports false, so it never counts as a defeat.
bool BossGrid::subtractHp(int damage) {
    if (!missionBoss()) return false;
    MissionManager::sharedManager()->getDataHelper()->subBossHp(damage);
    return missionBoss()->hp.toValue() <= 0;
}

void BossGrid::play2RestMotion() {
    if (isDead) return;
    // With 200 full hit points the limit is 60: 50 left gives the weak motion, 70 the strong one.
    // Without a boss in the mission the strong one plays.
    const Boss* boss = missionBoss();
    playLooped(boss && boss->hp.toValue() < weakBelow * boss->maxHp.toValue() ? weakMovement
                                                                              : strongMovement);
}

void BossGrid::play4ClearMotion() {
    // The flag is set before the motion starts, so a second call does nothing. For the same reason
    // setIsDead(true) beforehand suppresses the death motion.
    if (!std::exchange(isDead, true)) playOnce(deathMovement);
}

void BossGrid::play4ClearMotionAndResume() {
    playOnce(strongMovement);
}

void BossGrid::play7HurtMotion() {
    if (isDead) return;
    playOnce(hurtMovement);
    // The item turns black at once; the fade and the slower tint back to white then run side by
    // side.
    getItem()->setColor(rt::black);
    runOnItem(rt::act::together({rt::act::fadeIn(hurtFadeTime), rt::act::tintTo(hurtTintTime, rt::white)}));
}

void BossGrid::play8AttackMotion() {
    if (!isDead) playOnce(attackMovement);
}

// A hurt or attack motion that ends after death cannot wake the boss, because play2RestMotion
// checks isDead.
void BossGrid::onPlayMotionHandler(const std::string& completedMovement) {
    if (completedMovement == deathMovement)
        getItem()->setVisible(false);
    else if (completedMovement == weakMovement || completedMovement == hurtMovement ||
             completedMovement == attackMovement)
        play2RestMotion();
}
