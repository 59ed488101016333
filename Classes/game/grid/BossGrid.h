#pragma once

#include "game/grid/ItemGrid.h"

/// The boss: one item for its whole block of cells. Its hit points are the mission's.
class BossGrid final : public ItemGrid {
public:
    BossGrid(GridType type, rt::Armature* armature);

    bool getIsDead() const { return isDead; }
    void setIsDead(bool dead) { isDead = dead; }
    /// The moves between attacks; 0 never attacks.
    int getAttackLimitNum() const { return attackLimitNum; }
    void setAttackLimitNum(int moves) { attackLimitNum = moves; }
    int getAttackCurrentNum() const { return attackCurrentNum; }
    void setAttackCurrentNum(int moves) { attackCurrentNum = moves; }

    /// Counts a move, and tells whether the boss attacks on it.
    bool attack();
    /// Tells whether no hit points are left.
    bool subtractHp(int damage);

    void play2RestMotion() override;
    /// Dies.
    void play4ClearMotion() override;
    void play4ClearMotionAndResume() override;
    void play7HurtMotion();
    void play8AttackMotion();

private:
    void onPlayMotionHandler(const std::string& completedMovement) override;

    bool isDead = false;
    int attackLimitNum = 0;
    int attackCurrentNum = 0;
};
