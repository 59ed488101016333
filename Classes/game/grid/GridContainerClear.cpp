// The clearing of matches, and what one hit does to each kind of item.

#include "game/grid/GridContainer.h"

#include "game/grid/BoardServices.h"
#include "runtime/core/Log.h"

using namespace board;

namespace {

constexpr CodeSound groupSounds[] = {
    {GridCode::purple, "NormalClear_perpal"}, {GridCode::red, "NormalClear_red"},
    {GridCode::yellow, "NormalClear_yellow"}, {GridCode::green, "NormalClear_green"},
    {GridCode::blue, "NormalClear_blue"},     {GridCode::lantern, "NormalClear_Lantern"},
};

/// A crystal that one more hit breaks goes without sparks.
constexpr GridTypeInterval::Interval thickCrystal{GridCode::crystal - 3, GridCode::crystal};

EffectID clearEffectFor(GridType code) {
    if (GridCode::isPlainAnimal(code) || GridTypeInterval::MIMOSA.include(code)) return EffectID::Clear;
    if (GridCode::iceLayers(code) > 0) return EffectID::Ice;
    if (thickCrystal.include(code)) return EffectID::Crystal;
    if (GridTypeInterval::CRATE.include(code)) return EffectID::Crate;
    switch (code) {
    case GridCode::leaf: return EffectID::LeafClear;
    case GridCode::greenLeaf: return EffectID::GreenLeafClear;
    case GridCode::stone: return EffectID::Stone;
    default: return EffectID::None;
    }
}

const char* hitSoundFor(GridType code) {
    if (GridCode::locks(code) > 1) return "lock";
    if (GridCode::iceLayers(code) > 0) return GridCode::iceLayers(code) == 1 ? "ice" : "snow";
    if (code == GridCode::stone) return "blackStone";
    if (GridTypeInterval::MIMOSA.include(code)) return "NormalClear_mimosa";
    if (GridTypeInterval::CRYSTAL.include(code)) return "conchCrash";
    if (GridTypeInterval::LEAF.include(code)) return "coralCrash";
    return "PD_crash";
}

} // namespace

/// Starts to clear every line on the board; false when there is none. The two cells are those of the player's
/// swap, and `noCoordina` in a cascade.
bool GridContainer::checkClear(Coordina first, Coordina second) {
    if (!mission().checkMissionClear()) return false;

    const unsigned comboBefore = mission().getComboCount();
    const bool byMove = first != noCoordina && second != noCoordina;
    clearByMove = byMove;
    comboChecked = false;
    for (CoordinaList& group : mission().getClearViewWith2Array(first)) {
        filterFactory(group, first, second);
        clearGroup(group);
    }
    if (tuning().switchCombo && byMove) resetFilterFactory(comboBefore);

    wait = false;
    later(tuning().CHECK_DROP_DEALY_TIME, [this] { checkDrop(); });
    return true;
}

void GridContainer::clearGroup(const CoordinaList& group) {
    if (group.empty()) return;
    statCollect(group);
    if (!powerUpCreated && autoMatchCount == 0) playSoundFor(codeAt(group.front()), groupSounds);
    for (const Coordina cell : group) {
        commonAnimalClear(cell);
        checkNeighborMathchBy(cell);
    }
}

void GridContainer::commonAnimalClear(Coordina cell) {
    beginClear(cell, GridCode::none);
}

void GridContainer::checkNeighborMathchBy(Coordina cell) {
    for (const Coordina neighbour : mission().getNeighborMathchList(cell)) {
        if (mission().isBoss(neighbour)) {
            if (std::exchange(clearByMove, false)) bossClear(tuning().DEFAULT_DAMAGE);
            continue;
        }
        if (GridTypeInterval::JELLYFISH_COLOURED.include(codeAt(neighbour)))
            mission().setJellyfishMatrix(neighbour, true);
        else
            statCollect(neighbour);
        neighborMathchClear(neighbour, codeAt(cell));
    }
}

void GridContainer::neighborMathchClear(Coordina cell, GridType colour) {
    if (codeAt(cell) == GridCode::greenLeaf) hasClearLeaf = true;
    beginClear(cell, colour);
}

/// Makes the cell busy and plays the hit; what it does to the item follows when the motion is over.
void GridContainer::beginClear(Coordina cell, GridType colour) {
    ItemGrid* item = getItemGrid(cell);
    if (!item) return;
    if (!hasLeftForGoal(cell) && !mission().getJellyfishMatrix(cell)) item->play4ClearMotion();
    mission().setStatusMatrix(cell, GridStatus::Clearing);
    effectController(cell, tuning().BOMB_TIME);
    onClearCompleteHandler(cell, clearTime(), colour);
}

void GridContainer::effectController(Coordina cell, float delay) {
    later(delay, [this, cell] {
        const GridType code = codeAt(cell);
        rt::Node* parent = GridCode::isPlainAnimal(code) ? game().getEffectTop() : nullptr;
        effects().playItem(scenePoint(cell), clearEffectFor(code), {}, parent);
    });
}

/// Lands one hit on the item that is in the cell now, treated as the kind it was when the hit began.
/// `colour` is that of the match beside it, if any.
void GridContainer::onClearCompleteHandler(Coordina cell, float delay, GridType colour) {
    later(delay, [this, target = targetAt(cell), code = codeAt(cell), colour] {
        if (!isInPlace(target)) return;
        if (GridCode::isAnimal(code))
            onItemGridClearCompleteHandler(target.cell);
        else if (GridCode::isPowerUp(code))
            destroyItemGrid(target.cell);
        else if (GridCode::isBlocker(code))
            onPowerDownClearCompleteHandler(target.cell, colour);
    });
}

void GridContainer::onItemGridClearCompleteHandler(Coordina cell) {
    const GridType code = codeAt(cell);
    if (GridCode::isPlainAnimal(code)) return destroyItemGrid(cell);

    if (GridCode::locks(code) > 0 || GridCode::iceLayers(code) > 0)
        destroyItemGridChild(cell);
    else
        rt::log("onItemGridClearCompleteHandler gridTyp(%d) error!", code);
    reopen(cell);
}

void GridContainer::onPowerDownClearCompleteHandler(Coordina cell, GridType colour) {
    const GridType code = codeAt(cell);
    const int kind = GridCode::tens(code);
    if (kind == 0) return;
    if (code > 0 || kind > GridCode::tens(GridCode::stone)) {
        rt::log("onPowerDownClearCompleteHandler gridTyp(%d) error!", code);
        // Left as it is; a cell kept busy would hold up the whole board.
        return reopen(cell);
    }

    if (!mission().getJellyfishMatrix(cell)) return wearDownBlocker(cell);

    mission().setJellyfishMatrix(cell, false);
    if (clearByMove)
        transformGrid(cell, GridCode::jellyfish - GridCode::tens(colour));
    else
        reopen(cell);
}

void GridContainer::destroyItemGrid(Coordina cell) {
    checkFloor(cell);
    if (!powerUpCreated) playSound("NormalClear");
    resetGrid(cell);
}

/// Takes one layer off the item. True when that was its last.
bool GridContainer::destroyItemGridChild(Coordina cell) {
    ItemGrid* item = getItemGrid(cell);
    if (!item) return false;
    playSound(hitSoundFor(item->getGridType()));
    return item->onDestroy();
}

void GridContainer::wearDownBlocker(Coordina cell) {
    destroyItemGridChild(cell) ? resetGrid(cell) : reopen(cell);
}

/// Gives an item that has survived back to the game. It was hidden if its picture flew to the goal bar.
void GridContainer::reopen(Coordina cell) {
    if (ItemGrid* item = getItemGrid(cell)) item->setVisible(true);
    mission().setEffectMatrix(cell, EffectType::None);
    mission().setStatusMatrix(cell, GridStatus::Idle);
    // It may be free to fall or to match now, which the next check finds out.
    wait = false;
}
