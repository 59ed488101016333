/*
 * Asks the configuration script for a mission's boss, with 0 when no value comes back.
 */
#include "game/main/MissionManager.h"

#include "runtime/script/Function.h"

int MissionManager::BossIdForMission(int missionId) {
    return rt::script::Function::global("config.mission.BossIdForMission").call<int>(missionId).value_or(0);
}
