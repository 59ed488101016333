#pragma once

struct lua_State;

/// Registers the engine's script classes and tables as globals. Returns 1.
int luaopen_engine(lua_State* L);

/// Pushes the global "__G__TRACKBACK__" and returns its index; pushes nothing and returns 0 when there is
/// none.
int pushTrackback(lua_State* L);

/// Pushes a global and then, for as long as the top is a table, its field under each further key; the keys
/// end with `nullptr`. Everything stays on the stack.
void getGlobalTableValue(lua_State* L, const char* name, ...) __attribute__((sentinel));

/// Stores a field, without metamethods, into the table at an index as counted before the call.
void setField(lua_State* L, const char* key, const char* text, int tableIndex);
void setField(lua_State* L, const char* key, double number, int tableIndex);

extern "C" void lua_set_global_string(lua_State* L, const char* name, const char* value);
