#pragma once

struct lua_State;

// TODO(unbuilt)
/// Registers the classes of the world map for its scripts.
inline void register_MapBG(lua_State*) {}
