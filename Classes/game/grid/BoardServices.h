#pragma once

#include "Config.h"
#include "engine/util/MUtil.h"
#include "engine/util/SoundHelper.h"
#include "game/data/Mission.h"
#include "game/data/MissionDataHelper.h"
#include "game/grid/ItemGrid.h"
#include "game/main/EffectManager.h"
#include "game/main/GameManager.h"
#include "game/main/MissionManager.h"
#include "game/main/UIManager.h"

#include <algorithm>
#include <span>

/// Short names for what the board works with. For the sources of `GridContainer` only.
namespace board {

using enum GameManager::GameStatus;

/// For each cell that a blast clears, each cascade group and each star of the bonus run.
inline constexpr int bonusPoints = 30;

inline MissionManager& missions() {
    return *MissionManager::sharedManager();
}
inline Mission& mission() {
    return *missions().getMission();
}
inline MissionDataHelper& missionData() {
    return *missions().getDataHelper();
}
inline const Config::GridCofig& tuning() {
    return Config::shared()->getGridCofig();
}
inline GameManager& game() {
    return *GameManager::shared();
}
inline EffectManager& effects() {
    return *EffectManager::shared();
}
inline UIManager& ui() {
    return *UIManager::shared();
}

inline GameManager::GameStatus gameStatus() {
    return game().getGameStatus();
}
inline GridType codeAt(Coordina cell) {
    return mission().getMissionMatrix(cell);
}
inline bool hasMovesLeft() {
    return mission().getLimitStepNum() > 0;
}
inline bool hasLeftForGoal(Coordina cell) {
    return mission().getEffectMatrix(cell) == EffectType::Collected;
}

/// From an item's hit until it is gone.
inline float clearTime() {
    return tuning().GRID_CLEAR_TOTAL_TIME;
}
/// From the start of a transformation until the new item has its full size.
inline float transformTime() {
    const Config::EffectConfig effect = Config::shared()->getEffect();
    return effect.transformScaleToSmallDuration + effect.transformScaleToBigDuration;
}

inline void playSound(const std::string& name, float delay = 0) {
    SoundHelper::getInstance()->playEffect(name, delay);
}

struct CodeSound {
    GridType code;
    const char* name;
};
/// Silent for a code that the table does not have.
inline void playSoundFor(GridType code, std::span<const CodeSound> table) {
    const auto found = std::ranges::find(table, code, &CodeSound::code);
    if (found != table.end()) playSound(found->name);
}

template <class T>
T takeAt(std::vector<T>& list, int index) {
    T taken = std::move(list[index]);
    list.erase(list.begin() + index);
    return taken;
}
/// The list must not be empty.
template <class T>
int randomIndex(const std::vector<T>& list) {
    return MUtil::random(0, static_cast<int>(list.size()) - 1);
}
template <class T>
T takeRandom(std::vector<T>& list) {
    return takeAt(list, randomIndex(list));
}

} // namespace board
