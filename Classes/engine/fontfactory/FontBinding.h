#pragma once

struct lua_State;

/// Registers `Font`, `FontVar`, `IFontNode` and the constants of `FacFont` for scripts.
int tolua_Tidewyn_open(lua_State* L);
int luaopen_Tidewyn(lua_State* L);
