#pragma once

struct lua_State;

// TODO(unbuilt)
/// Registers the font classes for scripts.
inline int tolua_Tidewyn_open(lua_State*) {
    return 1;
}
