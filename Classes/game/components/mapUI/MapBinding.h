#pragma once

struct lua_State;

/// Offers the map script its classes: `MapBG`, `MapAnimationNode`, `MapCloudTip` and `MapUI` (docs/map.md).
void register_MapBG(lua_State* L);
