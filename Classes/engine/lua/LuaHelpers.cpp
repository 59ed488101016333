#include "engine/lua/LuaHelpers.h"

#include "runtime/script/Function.h"

#include <cstdarg>

namespace {

template <class T>
void storeField(lua_State* L, const char* key, T value, int tableIndex) {
    const int table = rt::script::absoluteIndex(L, tableIndex);
    lua_pushstring(L, key);
    rt::script::push(L, value);
    lua_rawset(L, table);
}

} // namespace

int pushTrackback(lua_State* L) {
    return rt::script::pushErrorHandler(L);
}

void getGlobalTableValue(lua_State* L, const char* name, ...) {
    std::va_list keys;
    va_start(keys, name);
    lua_getglobal(L, name);
    while (lua_istable(L, -1)) {
        const char* key = va_arg(keys, const char*);
        if (!key) break;
        lua_getfield(L, -1, key);
    }
    va_end(keys);
}

void setField(lua_State* L, const char* key, const char* text, int tableIndex) {
    storeField(L, key, text, tableIndex);
}

void setField(lua_State* L, const char* key, double number, int tableIndex) {
    storeField(L, key, number, tableIndex);
}

void lua_set_global_string(lua_State* L, const char* name, const char* value) {
    lua_pushstring(L, value);
    lua_setglobal(L, name);
}
