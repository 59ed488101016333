/*
 * Gathers the player's progress and pushes it to Lua as tables. The helpers read live data on each
 * push, so the `MapProgress` and `MapGateNews` structs carry only what that data does not hold,
 * such as an event or an unlocked region. The two `Value` specialisations come first because the
 * pushes further down use them, and a template must be specialised before its first implicit use.
 */
#include "game/components/mapUI/MapProgressScript.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/DataManager.h"
#include "engine/app/Language.h"
#include "game/components/settlement/SettlementHelper.h"

namespace rt::script {

template <>
struct Value<LocalServer::BlockData> {
    static void push(lua_State* L, const LocalServer::BlockData& gate) {
        pushRecord(L, "passed", gate.unlocked ? 1 : 0, "friends", gate.ids);
    }
};

template <>
struct Value<SettlementInformation> {
    static void push(lua_State* L, const SettlementInformation& last) {
        // An id below 1 stands for no mission played. The win, the old level and the stars then go
        // out as false and 0, whatever the fields hold, while the timestamp and the id pass
        // unchanged.
        const bool played = last.missionId >= 1;
        pushRecord(L, "complete", played && last.win, "timestamp", last.finishTime, "maxLevelBefore",
                   played ? last.maxLevelBefore : 0, "missionId", last.missionId, "starNum",
                   played ? last.stars : 0);
    }
};

} // namespace rt::script

namespace {

const UserData& player() {
    return *Application::shared()->getUserData();
}

std::vector<int> starsByMission() {
    std::vector<int> stars;
    // Missions count from 1 and the vector from 0, so the stars of mission 1 are at index 0.
    for (unsigned mission = 1; mission <= player().getMaxLevel(); ++mission)
        stars.push_back(player().getScore(mission).stars);
    return stars;
}

LocalServer::AllBlockData gatesByRegion() {
    LocalServer::AllBlockData gates;
    const int regionSize = Config::at("missionNumForRegion").getInt(0);
    // Guards the division below; the script then gets an empty table.
    if (regionSize <= 0) return gates;

    // With 20 missions to a region and 45 available, 45 / 20 = 2, so region 2 is the last one
    // listed.
    const int last = DataManager::getAvilibleLevel() / regionSize;
    for (int region = Config::at("unlockBlocker.firstBlockerRegion").getInt(0); region <= last; ++region)
        gates[region] = player().getBlockData(region);
    return gates;
}

std::map<int, std::string> facesByMission() {
    std::map<int, std::string> faces;
    for (int mission = 1, last = DataManager::getAvilibleLevel(); mission <= last; ++mission)
        if (std::string face = MapBGLayer::chooseFace(mission); !face.empty())
            faces[mission] = std::move(face);
    return faces;
}

/// By the first mission in which each can be used.
std::map<int, int> boostersByMission() {
    std::map<int, int> boosters;
    // `goods.lv` is the level to pass first, so a booster with `lv` 4 is listed under mission 5.
    // Of two goods with the same `lv`, the later one replaces the earlier.
    for (const GoodsInfo& goods : Application::shared()->getLanguage()->getAllGoods())
        boosters[goods.lv + 1] = goods.id;
    return boosters;
}

} // namespace

void rt::script::Value<MapProgress>::push(lua_State* L, const MapProgress& progress) {
    // clang-format off
    pushRecord(L,
               "event", progress.extra.event,
               "ftueId", progress.extra.ftueId,
               "userId", player().getId(),
               "passed", player().getMaxLevel(),
               "version", DataManager::getAvilibleLevel(),
               "stars", starsByMission(),
               "blockerData", gatesByRegion(),
               "friends", facesByMission(),
               "settle", SettlementHelper::getInstance()->getSettlementInfo(),
               "booster", boostersByMission(),
               "firstGift", player().getIsFirstGiftAvailable());
    // clang-format on
}

void rt::script::Value<MapGateNews>::push(lua_State* L, const MapGateNews& news) {
    pushRecord(L, "blockerData", gatesByRegion(), "unlockedRegion", news.unlockedRegion);
}
