// Points, and the flight of goal items to the goal bar.

#include "game/grid/GridContainer.h"

#include "game/grid/BoardServices.h"
#include "runtime/core/Log.h"

using namespace board;

namespace {

constexpr CodeSound collectSounds[] = {
    {GridCode::purple, "Normalcollect_frog"}, {GridCode::red, "Normalcollect_Chick"},
    {GridCode::yellow, "Normalcollect_bull"}, {GridCode::green, "Normalcollect_Hippo"},
    {GridCode::blue, "Normalcollect_bear"},   {GridCode::lantern, "Normalcollect_Giraffe"},
};

/// An item that flies alone takes as long as the second of a group.
constexpr int loneFlightIndex = 2;
constexpr int highestTone = 7;
constexpr unsigned cascadeOutlineDensity = 50;

bool isCollecting() {
    const auto status = gameStatus();
    return mission().getMode() != Mission::Mode::Boss && status != STATUS_RESERVED_8 &&
           status != STATUS_WON && status != STATUS_SHUFFLE_FAILED;
}

} // namespace

void GridContainer::award(int points, rt::Vec2 scenePoint, bool scatter) {
    effects().playNumber(scenePoint, rt::format("+%d", points), {}, scatter, FacFont::FONT_OUTLINE_BLUE);
    missionData().addScore(points);
}

void GridContainer::onStatScore(Coordina cell, unsigned groupSize) {
    award(MissionManager::getAddScore(groupSize), scenePoint(cell));
}

/// The reward for a group that fell into place by itself, which is when no swapped cell comes with it.
void GridContainer::filterAutoMatch(Coordina cell, const CoordinaList& group) {
    if (cell != noCoordina || !tuning().switchAutoMatchEffect || gameStatus() >= STATUS_ADD_STEP_OFFER)
        return;

    award(bonusPoints, scenePoint(group.front()));
    ++autoMatchCount;
    playSound(rt::format("tone%d", std::min(autoMatchCount, highestTone)));
    if (autoMatchCount > 1)
        effects().addAutoMatchEffect(autoMatchCount, cascadeOutlineDensity, game().getEffectBottom());
}

/// The goal items among the cells leave one after another, all swinging out past the first cell.
void GridContainer::statCollect(const CoordinaList& group) {
    int index = 1;
    for (const Coordina cell : group)
        if (statCollect(cell, index, scenePoint(group.front()), CollectType::Item)) ++index;
}

void GridContainer::statCollect(Coordina cell, CollectType type) {
    statCollect(cell, loneFlightIndex, std::nullopt, type);
}

/// Sends the cell's item or floor off when an open goal asks for it, and tells whether it did. The goal
/// counts it when it arrives, after a quit too.
bool GridContainer::statCollect(Coordina cell, int index, std::optional<rt::Vec2> from, CollectType type) {
    const GridType code = type == CollectType::Item ? codeAt(cell) : mission().getBgMatrix(cell);
    const CollectItem* goal = mission().findCollectItem(code);
    if (!goal || goal->isMet() || !isCollecting()) return false;

    rt::Vec2 start = scenePoint(cell);
    if (type == CollectType::Item) {
        mission().setEffectMatrix(cell, EffectType::Collected);
        if (ItemGrid* item = getItemGrid(cell)) {
            start = scenePoint(*item);
            item->setVisible(false);
        }
    }
    playSoundFor(code, collectSounds);
    ++collectFlyingCount;
    effects().collectFly(code, start, ui().getCollectItemPosition(code), from.value_or(start), index,
                         rt::whileAlive(this, [this, code] { onGoalArrived(code); }),
                         index * tuning().COLLECT_FLY_ONE_BY_ONE_DELAY, game().getEffectTop());
    return true;
}

void GridContainer::onGoalArrived(GridType code) {
    --collectFlyingCount;
    missionData().collectOneItem(code);
    playSound("GetObjects");
    if (gameStatus() == STATUS_IDLE)
        checkGameEnd();
    else
        gameEndLogic();
}
