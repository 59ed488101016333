#include "runtime/script/Binding.h"

#include <deque>

namespace rt::script {
namespace {

/// Closures point into it, so its entries never move.
auto& natives = *new std::deque<NativeFunction>;

constexpr int nativeUpvalue = 1;
constexpr int tableUpvalue = 2;

int dispatch(lua_State* L) {
    if (lua_rawequal(L, 1, lua_upvalueindex(tableUpvalue))) lua_remove(L, 1);
    return (*static_cast<NativeFunction*>(lua_touserdata(L, lua_upvalueindex(nativeUpvalue))))(L);
}

/// Stores the function into the table on top of the stack.
void store(lua_State* L, const char* name, NativeFunction function) {
    lua_pushstring(L, name);
    lua_pushlightuserdata(L, &natives.emplace_back(std::move(function)));
    lua_pushvalue(L, -3);
    lua_pushcclosure(L, dispatch, 2);
    lua_rawset(L, -3);
}

/// Replaces the table on top of the stack by the one under a key of it, which is created when missing.
void descend(lua_State* L, std::string_view key) {
    push(L, key);
    lua_rawget(L, -2);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        push(L, key);
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_remove(L, -2);
}

} // namespace

void Table::pushTable() const {
    lua_pushvalue(state_, LUA_GLOBALSINDEX);
    for (std::size_t begin = 0; begin < path_.size();) {
        const std::size_t end = std::min(path_.find('.', begin), path_.size());
        descend(state_, std::string_view(path_).substr(begin, end - begin));
        begin = end + 1;
    }
}

Table& Table::define(const char* name, NativeFunction function) {
    const StackGuard guard(state_);
    pushTable();
    store(state_, name, std::move(function));
    return *this;
}

Table& Table::defineProperty(const char* name, NativeFunction getter, NativeFunction setter) {
    // tolua++ looks for a class's accessors in these two tables.
    const StackGuard guard(state_);
    pushTable();
    descend(state_, ".get");
    store(state_, name, std::move(getter));
    pushTable();
    descend(state_, ".set");
    store(state_, name, std::move(setter));
    return *this;
}

} // namespace rt::script
