#pragma once

struct lua_State;

// TODO(unbuilt)
/// Registers the general-purpose script library.
inline int luaopen_ScriptProxy(lua_State*) {
    return 1;
}
