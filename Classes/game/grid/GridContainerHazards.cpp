// What a level does besides matching: the boss, spreading leaves, and floors.

#include "game/grid/GridContainer.h"

#include "game/grid/BoardServices.h"
#include "game/grid/BossGrid.h"
#include "game/grid/Floor.h"
#include "game/grid/LeafGrid.h"
#include "runtime/core/Log.h"

using namespace board;

namespace {

constexpr int pointsForBoss = 1000;
constexpr float bossDyingTime = 1;
constexpr float pauseAfterAttack = 1;
constexpr float floorBreakTime = 0.6f;

} // namespace

/// Counts a move; on every so many the boss throws its spell at some animals.
void GridContainer::bossAttack() {
    if (!bossGrid || !bossGrid->attack()) return;
    CoordinaList candidates = missions().assignItemGrid(GridTypeInterval::ANIMAL, true);
    if (candidates.empty()) return;

    bossGrid->play8AttackMotion();
    playSound("Boss_skill");
    const Boss& boss = *mission().getBoss();
    const float windUp = tuning().BOSS_ATTACK_EFFECT_DURATION;
    for (int i = 0; i < boss.addNum && !candidates.empty(); ++i) {
        const Target target = targetAt(takeRandom(candidates));
        const GridType drawn = mission().randomBossAddData();
        const GridType code = drawn != GridCode::empty ? drawn : codeAt(target.cell) + boss.addType;
        mission().setStatusMatrix(target.cell, GridStatus::Clearing);
        effects().grandFinale(scenePoint(*bossGrid), scenePoint(target.cell), windUp,
                              guarded([this, target, code] {
                                  if (isInPlace(target)) transformGrid(target.cell, code);
                              }));
    }
    later(windUp + transformTime() + pauseAfterAttack, [this] { checkMovesOnce(); });
}

/// A blast has reserved some of the boss's cells, and must give them back even when it has no hit to deal.
void GridContainer::blastBoss() {
    if (!bossGrid || !bossGrid->getIsDead()) mission().setBossStatusMatrixOpen();
    if (std::exchange(clearByMove, false)) bossClear(tuning().SKILL_DAMAGE);
}

void GridContainer::bossClear(int damage) {
    // The cells of a dying boss stay busy until it is gone.
    if (!bossGrid || bossGrid->getIsDead()) return;
    mission().setBossStatusMatrixOpen();

    if (bossGrid->subtractHp(damage)) {
        defeatBoss();
    } else {
        playSound("Boss_hit");
        bossGrid->play7HurtMotion();
    }
    effects().playNumber(scenePoint(*bossGrid), rt::format("-%d", damage), {}, false,
                         FacFont::FONT_NUMBER_SCROE);
}

void GridContainer::defeatBoss() {
    playSound("Boss_dead");
    bossGrid->play4ClearMotion();
    mission().setBossStatusMatrixClearing();
    effects().playItem(scenePoint(*bossGrid), EffectID::BossDead, {}, game().getEffectBottom());
    award(pointsForBoss, scenePoint(*bossGrid));
    later(bossDyingTime, [this] {
        mission().clearBossMatrix();
        setItemlGrid(nullptr, bossGrid->getCoordina());
        onGameCheck();
    });
}

void GridContainer::infectLeafGrid() {
    if (std::exchange(hasClearLeaf, false) || !mission().checkGreenLeaf()) return;
    const Coordina cell = mission().getInfectLeafCoodina();
    if (cell == noCoordina) return;

    ItemGrid* item = transformGrid(cell, GridCode::greenLeaf, EffectID::GreenLeafGrow);
    playSound("coralGrow");
    if (auto* leaf = dynamic_cast<LeafGrid*>(item)) leaf->play7InfectMotion();
}

Floor* GridContainer::getFloor(Coordina cell) const {
    if (const rt::Node* floors = game().getFloors())
        for (const rt::Ref<rt::Node>& child : floors->children())
            if (auto* floor = dynamic_cast<Floor*>(child.get()); floor && floor->getCoordina() == cell)
                return floor;
    return nullptr;
}

/// Breaks one layer of the floor under the cell.
void GridContainer::checkFloor(Coordina cell) {
    const rt::Ref<Floor> floor = mission().getBgMatrix(cell) > 0 ? getFloor(cell) : nullptr;
    if (!floor) return;

    effects().floorBomb(floor->worldPosition(), {}, game().getEffectTop());
    ++breakingFloorCount;
    later(floorBreakTime, [this, cell, floor] {
        --breakingFloorCount;
        // An earlier hit may have taken the last layer meanwhile.
        if (mission().getBgMatrix(cell) < 1) return;
        statCollect(cell, CollectType::Floor);
        floor->onEliminate(1);
        mission().setBgMatrix(cell, floor->getHP());
    });
}
