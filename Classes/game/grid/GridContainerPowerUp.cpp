// The firing of power-ups, and the blast that they share with boosters.

#include "game/grid/GridContainer.h"

#include "game/grid/BoardServices.h"
#include "runtime/actions/Actions.h"

using namespace board;
namespace act = rt::act;

namespace {

// The kind sets both timing and order. A Bomb swells, then clears its whole reach at once; a
// Rocket swells, then clears cell after cell; ThreeRockets skips the swell, goes off at once and
// clears once the rockets have lined up.
enum class Blast { Bomb, Rocket, ThreeRockets };

struct PowerUp {
    GridType code;
    Blast blast;
    EffectID effect;
    const char* sound;
    CoordinaGroups (*reach)(Coordina cell);
};

// Looked up by the code in the cell. A code without a row here cannot be fired:
// doNormalPowerUpGridAction returns without doing anything.
constexpr PowerUp powerUps[] = {
    {GridCode::squareBomb, Blast::Bomb, EffectID::Bomb9, "I_bomb",
     [](Coordina cell) { return CoordinaGroups{mission().getBombRectHitList(cell, 1)}; }},
    {GridCode::diamondBomb, Blast::Bomb, EffectID::Bomb13, "I_bomb",
     [](Coordina cell) { return CoordinaGroups{mission().getBombCrossHitList(cell)}; }},
    {GridCode::rowRocket, Blast::Rocket, EffectID::RowRocket, "I_cross",
     [](Coordina cell) { return mission().getRocketDestroyHList(cell, 1, false); }},
    {GridCode::columnRocket, Blast::Rocket, EffectID::ColumnRocket, "I_cross",
     [](Coordina cell) { return mission().getRocketDestroyVList(cell, 1, false); }},
    {GridCode::crossRocket, Blast::Rocket, EffectID::CrossRocket, "I_cross",
     [](Coordina cell) { return mission().getRocketDestroyHVList(cell, false); }},
    {GridCode::threeRowRocket, Blast::ThreeRockets, EffectID::ThreeRowRocket, "I_3cross",
     [](Coordina cell) { return mission().getRocketDestroyHList(cell, 3, false); }},
    {GridCode::threeColumnRocket, Blast::ThreeRockets, EffectID::ThreeColumnRocket, "I_3cross",
     [](Coordina cell) { return mission().getRocketDestroyVList(cell, 3, false); }},
};

constexpr float pauseAfterEmptyBlast = 0.1f;

/// The end of a line that lies furthest up or left; goal items swing out past it.
Coordina anchorOf(const CoordinaList& cells) {
    // Needs at least one cell. For a line from column 4 to column 0 in one row the span is (-4,
    // 0), so the back is the anchor. A single cell, or a group that spans both axes, gives the
    // front.
    const Coordina span = cells.back() - cells.front();
    const bool runsBackwards = (span.col == 0 && span.row < 0) || (span.row == 0 && span.col < 0);
    return runsBackwards ? cells.back() : cells.front();
}

} // namespace

// A refused call does nothing at all, and the callback is not passed on. Since the cell must be
// idle and is marked Clearing below, a second tap on the same power-up has no effect.
void GridContainer::doNormalPowerUpGridAction(Coordina cell, Callback callback) {
    ItemGrid* item = getItemGrid(cell);
    const PowerUp* powerUp = std::ranges::find(powerUps, codeAt(cell), &PowerUp::code);
    if (!item || !mission().isIdle(cell) || powerUp == std::end(powerUps)) return;

    // The model lists idle cells only, so the reach is taken once, before it is reserved.
    const CoordinaGroups lines = powerUp->reach(cell);
    reserve(lines);
    mission().setStatusMatrix(cell, GridStatus::Clearing);
    // blastBoss takes this flag down on the first boss cell it meets, so a blast that covers
    // several of the boss's cells hurts him once.
    clearByMove = true;

    // Captures by copy because it may run from a timer, after this call has returned. The powerUp
    // pointer stays valid, as it points into the constant table.
    const auto goOff = [=, this] {
        playSound(powerUp->sound);
        onClearCompleteHandler(cell, 0);
        effects().playItem(scenePoint(cell), powerUp->effect, callback);
    };
    if (powerUp->blast == Blast::ThreeRockets) {
        goOff();
        launchThreeRockets([this, lines] { powerUpItemClear(lines, PowerDownWreckMode::OneByOne); });
        return;
    }

    const Config::GridCofig& fuse = tuning();
    item->run(act::sequence({act::scaleTo(fuse.boosterScaleToBigDuration, fuse.boosterScaleToBig),
                             act::scaleTo(fuse.boosterScaleToSmallDuration, fuse.boosterScaleToSmall)}));
    // The wait is the sum of the two scalings, so the blast starts as the swell ends.
    later(fuse.boosterScaleToBigDuration + fuse.boosterScaleToSmallDuration, [=, this] {
        goOff();
        powerUpItemClear(lines, powerUp->blast == Blast::Bomb ? PowerDownWreckMode::AllAtOnce
                                                              : PowerDownWreckMode::OneByOne);
    });
}

/// Holds the player's hands while three rockets line up.
void GridContainer::launchThreeRockets(Callback hit) {
    constexpr float lineUpTime = 0.5f;
    beginBoosterAction();
    later(lineUpTime, [this, hit] {
        // The hit comes before touch is given back, so the clearing is under way when the player
        // can act again. While boosterAtWork is set, onTouchesBegan turns new touches away.
        hit();
        boosterAtWork = false;
        returnTouch();
    });
}

// Marks the whole reach now, although the blast gets to some cells later. Cells that are not idle
// cannot be picked up, swapped or fired in the meantime.
void GridContainer::reserve(const CoordinaGroups& lines) {
    for (const Coordina cell : joined(lines)) mission().setStatusMatrix(cell, GridStatus::Clearing);
}

void GridContainer::powerUpItemClear(const CoordinaGroups& lines, PowerDownWreckMode mode) {
    wait = false;
    // A reach without a single cell still has to ask for a check.
    if (joined(lines).empty()) return checkLater(clearTime() + pauseAfterEmptyBlast);
    for (const CoordinaList& line : lines) powerUpItemClear(line, mode, &line == &lines.back());
}

void GridContainer::powerUpItemClear(const CoordinaList& cells, PowerDownWreckMode mode, bool checkAfter) {
    if (cells.empty()) return;
    wait = false;

    const rt::Vec2 from = scenePoint(anchorOf(cells));
    const float stagger = mode == PowerDownWreckMode::OneByOne ? tuning().ONE_BY_ONE_CLEAR_DURATION : 0;
    float delay = 0;
    for (int i = 0; i < std::ssize(cells); ++i) {
        // With OneByOne the fourth cell waits three staggers; with AllAtOnce every delay is zero.
        // Skipped cells keep their place in the count.
        delay = i * stagger;
        if (mission().isBoss(cells[i]))
            blastBoss();
        else if (const Target target = targetAt(cells[i]); isInPlace(target))
            blast(target, i + 1, from, delay);
    }
    if (checkAfter) checkLater(delay + clearTime() + tuning().CHECK_DROP_DEALY_TIME);
}

/// One cell of a blast. `index` and `from` shape its flight if it is a goal item.
void GridContainer::blast(const Target& target, int index, rt::Vec2 from, float delay) {
    mission().setStatusMatrix(target.cell, GridStatus::Clearing);
    // An item that has already left for a goal is neither animated nor counted again, but its cell
    // is still cleared and still earns points below.
    if (!hasLeftForGoal(target.cell)) {
        later(delay, [this, target] {
            if (isInPlace(target)) target.item->play4ClearMotion();
        });
        later(delay + tuning().GRID_CLEAR_TO_BIG_TIME, [=, this] {
            if (isInPlace(target)) statCollect(target.cell, index, from, CollectType::Item);
        });
    }
    effectController(target.cell, delay + tuning().BOMB_TIME);
    onClearCompleteHandler(target.cell, delay + clearTime());
    later(delay + clearTime(), [this, cell = target.cell] { award(bonusPoints, scenePoint(cell)); });
}

// Does everything in one call, without the delays of blast, and awards no points itself.
void GridContainer::fusionPowerUpItemClear(ItemGrid* item) {
    const Coordina cell = item->getCoordina();
    effects().playItem(scenePoint(*item), EffectID::Clear);
    checkNeighborMathchBy(cell);
    commonAnimalClear(cell);
    statCollect(cell);
}
