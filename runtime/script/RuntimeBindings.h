#pragma once

struct lua_State;

/// What every script state starts with, in this order. docs/scripting.md lists it.
namespace rt::script {

void bindObject(lua_State* L);
void bindScene(lua_State* L);
void bindActions(lua_State* L);
void bindWidgets(lua_State* L);

} // namespace rt::script
