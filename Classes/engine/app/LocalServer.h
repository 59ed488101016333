#pragma once

#include "engine/app/Level.h"

#include <string>
#include <vector>

/// The records that the game server feeds.
namespace LocalServer {

struct DailyBonus {
    SafeValueT<int> days;           ///< The day of the series.
    SafeValueT<bool> has_get_today; ///< Today's bonus was taken.
    SafeValueT<int> remain_seconds; ///< Until the next one, as the server said.
};

/// A friend who plays the game.
struct FriendData {
    std::string id;
    SafeValueT<int> max_lv;
    std::string name;
    std::string photo;
};

/// One friend's result on one level.
struct FriendLevel {
    std::string id;
    Level level;
};

/// A region gate.
struct BlockData {
    /// What stands in a place in lieu of a friend's id.
    static constexpr const char* PaidWithCash = "1000";
    static constexpr const char* PaidWithStars = "1001";

    std::vector<std::string> ids; ///< The filled places, oldest first.
    bool unlocked = false;
};

/// By region. The gate of region r stands after level r * `LevelsPerRegion`.
using AllBlockData = std::map<int, BlockData>;
inline constexpr int LevelsPerRegion = 10;

/// A friend as the server sends one.
struct FaceBookFriendData {
    std::string id;
    LevelMap lvData;
    SafeValueT<int> max_lv;
    std::string nk;
    std::string url;
};

} // namespace LocalServer
