#pragma once

#include "game/components/mapUI/MapBGLayer.h"
#include "runtime/script/Values.h"

/// The argument of `Map.init`. It becomes a table of the player's progress at the moment that it is passed.
struct MapProgress {
    MapBGLayer::Extra extra;
};

/// The argument of `Map.onUnlockedBlocker`.
struct MapGateNews {
    int unlockedRegion = 0;
};

template <>
struct rt::script::Value<MapProgress> {
    static void push(lua_State* L, const MapProgress& progress);
};

template <>
struct rt::script::Value<MapGateNews> {
    static void push(lua_State* L, const MapGateNews& news);
};
