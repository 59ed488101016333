// The making of power-ups: rockets from the shape of a match, bombs from one colour on moves running.

#include "game/grid/GridContainer.h"

#include "game/grid/BoardServices.h"
#include "game/grid/ItemFactroy.h"
#include "runtime/actions/Actions.h"

using namespace board;
namespace act = rt::act;

namespace {

struct Fusion {
    ClearMode shape;
    GridType rocket;
    const char* sound;
    int Config::GridCofig::*firstLevel;
};

/// A rocket flies across the line that made it.
constexpr Fusion fusions[] = {
    {ClearMode::FourInColumn, GridCode::rowRocket, "creatCross", &ConfigGrid::switch4Fusion},
    {ClearMode::FourInRow, GridCode::columnRocket, "creatCross", &ConfigGrid::switch4Fusion},
    {ClearMode::Bent, GridCode::crossRocket, "creatCross", &ConfigGrid::switchTorLFusion},
    {ClearMode::FiveInColumn, GridCode::threeRowRocket, "creatCross3", &ConfigGrid::switch3CrossFusion},
    {ClearMode::FiveInRow, GridCode::threeColumnRocket, "creatCross3", &ConfigGrid::switch3CrossFusion},
};

constexpr unsigned shortestCombo = 2;
constexpr float floorDelayOfTransformation = 0.1f;

const Fusion* fusionFor(ClearMode shape) {
    const auto found = std::ranges::find(fusions, shape, &Fusion::shape);
    return found == std::end(fusions) ? nullptr : found;
}

} // namespace

/// Scores a group for each swapped cell in it, and takes out of it the cells that become power-ups.
void GridContainer::filterFactory(CoordinaList& group, Coordina first, Coordina second) {
    powerUpCreated = false;
    filterAutoMatch(first, group);

    bool comboTaken = false;
    for (const auto& [cell, partner] : {std::pair{first, second}, std::pair{second, noCoordina}}) {
        const auto found = std::ranges::find(group, cell);
        if (found == group.end()) continue;

        int index = static_cast<int>(found - group.begin());
        const GridType code = codeAt(cell); // Before a rocket takes the animal's place.
        const ClearMode shape = mission().getClearModeByClearList(group, cell);
        onStatScore(cell, static_cast<unsigned>(group.size()));
        if (tuning().switchFusion && filterFusion(group, shape, index)) index = randomIndex(group);
        if (tuning().switchCombo && !comboChecked && !comboTaken)
            comboTaken = filterCombo(group, cell == first, code, index, codeAt(partner));
    }
}

bool GridContainer::filterFusion(CoordinaList& group, ClearMode mode, int index) {
    const Fusion* fusion = fusionFor(mode);
    if (!fusion || mission().getId() < tuning().*fusion->firstLevel) return false;

    playSound("Combine");
    const Coordina cell = takeAt(group, index);
    statCollect(cell);
    checkNeighborMathchBy(cell);
    creatRocktByClearMode(mode, cell);
    return true;
}

void GridContainer::creatRocktByClearMode(ClearMode mode, Coordina cell) {
    const Fusion* fusion = fusionFor(mode);
    if (!fusion) return;
    playSound(fusion->sound);
    powerUpCreated = true;
    transformGrid(cell, fusion->rocket);
}

/// Lets one matched cell of a swap carry the combo on or break it. False leaves the word to the other cell,
/// whose code is `nextCode`.
bool GridContainer::filterCombo(CoordinaList& group, bool isFirst, GridType code, int index,
                                GridType nextCode) {
    if (mission().getId() < tuning().switchComboLevle) return false;

    const GridType running = mission().getComboGridType();
    pendingComboType = code;
    if (running == GridCode::none || GridCode::colour(running) == GridCode::colour(code)) {
        mission().setComboGridType(code);
        missionData().addComboCount();
        if (running == GridCode::none || statCombo(group[index]) < shortestCombo) return false;
        takeAt(group, index);
        return true;
    }

    if (GridCode::colour(running) == GridCode::colour(nextCode)) return false;
    if (isFirst) comboChecked = true;
    return true;
}

/// Turns the cell into the bomb that the combo has earned, if any. Returns the combo's length.
unsigned GridContainer::statCombo(Coordina cell) {
    const unsigned length = mission().getComboCount();
    if (length < shortestCombo) return length;

    const bool isShort = length == shortestCombo;
    effects().showCombo(static_cast<int>(length));
    statCollect(cell);
    checkNeighborMathchBy(cell);
    transformGrid(cell, isShort ? GridCode::squareBomb : GridCode::diamondBomb);
    playSound(isShort ? "Combo2_1" : "Combo3_1");
    powerUpCreated = true;
    return length;
}

/// A move that did not lengthen the combo starts a new one with its own colour.
void GridContainer::resetFilterFactory(unsigned previousCount) {
    if (mission().getComboCount() <= previousCount) missionData().resetComboCount(pendingComboType);
    pendingComboType = GridCode::none;
}

/// Replaces the cell's item, which is busy until the effect is over. A power-up is never replaced, and
/// nothing is by a code that makes no item: the result is then null.
ItemGrid* GridContainer::transformGrid(Coordina cell, GridType code, EffectID effect) {
    const GridType oldCode = codeAt(cell);
    if (GridCode::isPowerUp(oldCode)) return nullptr;
    ItemGrid* item = ItemFactroy::getInstance()->creatItemGrid(code);
    if (!item) {
        reopen(cell);
        return nullptr;
    }

    resetGrid(cell);
    addItem(item, Depth::Transformed);
    item->setCoordina(cell, true);
    setItemlGrid(item, cell);
    mission().setMissionMatrix(cell, code);
    mission().setStatusMatrix(cell, GridStatus::Clearing);
    later(floorDelayOfTransformation, [this, cell] { checkFloor(cell); });

    effects().playItem(scenePoint(cell), effect, guarded([this, target = targetAt(cell)] {
                           if (isInPlace(target)) reopen(target.cell);
                           onGameCheck();
                       }));
    if (!GridTypeInterval::JELLYFISH_COLOURED.include(oldCode))
        effects().playClearEffect(oldCode, scenePoint(cell), 1, 0);

    const Config::EffectConfig times = Config::shared()->getEffect();
    item->setScale(0);
    item->run(act::sequence({act::delay(times.transformScaleToSmallDuration),
                             act::scaleTo(times.transformScaleToBigDuration, 1),
                             act::call([item] { item->play3SelectMotion(); })}));
    return item;
}
