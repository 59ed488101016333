/*
 * Applies the server's replies to the player's data: level scores are merged, or synchronised when
 * the server reports a gap, and the friends for each region's gate are stored. Both methods ignore
 * the error code and go by the contents of the reply.
 */
#include "game/main/MainApplication.h"

#include "engine/app/UserData.h"
#include "engine/app/UserDataJson.h"
#include "engine/util/StringUtil.h"

namespace {
/// The server's answer to a result that leaves a gap in what it knows.
constexpr std::string_view OutOfSync = "-1";
} // namespace

void MainApplication::onSaveGameState(ErrorCode, const char* data, const rapidjson::Value& reply) {
    const JsonView levels = JsonView(reply)["lvData"];
    // `data` may be null, so it is tested before the comparison, which is by content.
    if (data && data == OutOfSync) {
        syncLevelData();
    } else if (levels.isObject()) {
        getUserData()->mergeServerLevel(JsonHelper::readLevelMap(levels));
        onUserDataChange(UserDataType::LevelScores);
    }
}

void MainApplication::onSaveBlock(ErrorCode, const char*, const rapidjson::Value& reply) {
    // Keys are level numbers, and the division drops the remainder: were there 15 levels to a
    // region, "32" would give region 2.
    for (const auto& [level, gate] : JsonView(reply)["bk"].members())
        getUserData()->setBlockFriends(util::toInt(level) / LocalServer::LevelsPerRegion,
                                       gate["friends"].asStrings());
}
