/*
 * Compiles, calls and holds on to script functions through the Lua stack and registry. A call
 * pushes the function and its arguments and then goes through protectedCall, which puts the error
 * handler beneath them. Copies of a Function share one registry slot, which keeps the script
 * function from being collected until the last copy goes.
 */
#include "runtime/script/Function.h"

#include "runtime/core/Log.h"

namespace rt::script {

bool compile(lua_State* L, std::string_view code, const std::string& chunkName) {
    return luaL_loadbufferx(L, code.data(), code.size(), chunkName.c_str(), "t") == 0;
}

void logError(lua_State* L) {
    logFault("Lua ERROR: %s", read<std::string>(L, -1).value_or("(no message)").c_str());
    lua_pop(L, 1);
}

int pushErrorHandler(lua_State* L) {
    lua_getglobal(L, "__G__TRACKBACK__");
    if (lua_isfunction(L, -1)) return lua_gettop(L);
    lua_pop(L, 1);
    return 0;
}

bool protectedCall(lua_State* L, int arguments, int results) {
    // With the function at 5 and two arguments the top is 7, and 7 - 2 gives 5. The handler is
    // then inserted at 5 and moves the function to 6, so this index names the handler from there
    // on.
    const int function = lua_gettop(L) - arguments;
    const bool handled = pushErrorHandler(L) != 0;
    if (handled) lua_insert(L, function);
    const int status = lua_pcall(L, arguments, results, handled ? function : 0);
    // The results or the error lie above the handler and slide down into the function's old place.
    if (handled) lua_remove(L, function);
    if (status == 0) return true;
    // The handler has reported a runtime error already, with its traceback; it never sees a lack of memory,
    // and an error of its own is reported by nobody else.
    if (handled && status == LUA_ERRRUN)
        lua_pop(L, 1);
    else
        logError(L);
    return false;
}

void pushGlobal(lua_State* L, std::string_view path) {
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    for (std::size_t begin = 0; begin < path.size();) {
        const std::size_t end = std::min(path.find('.', begin), path.size());
        // Anything but a table ends the search: nil takes its place and stays nil for the rest of
        // the path.
        if (lua_istable(L, -1)) {
            push(L, path.substr(begin, end - begin));
            lua_gettable(L, -2);
        } else {
            lua_pushnil(L);
        }
        lua_remove(L, -2);
        begin = end + 1;
    }
}

struct Function::Reference {
    // Each Reference gets a slot of its own even for the same function, so equality compares the
    // address. The slot keeps the function alive, so no other can take that address meanwhile.
    Reference(lua_State* L, int index) : identity(lua_topointer(L, index)) {
        lua_pushvalue(L, index);
        slot = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    Reference(const Reference&) = delete;
    ~Reference() { luaL_unref(state(), LUA_REGISTRYINDEX, slot); }

    const void* identity;
    int slot;
};

Function::Function(lua_State* L, int index) {
    if (lua_isfunction(L, index)) reference_ = std::make_shared<const Reference>(L, index);
}

Function Function::global(std::string_view path) {
    lua_State* L = state();
    const StackGuard guard(L);
    pushGlobal(L, path);
    // The function is taken off the stack's top into the registry before the guard restores the
    // stack.
    return {L, -1};
}

bool Function::operator==(const Function& other) const {
    // If either is empty, they are equal only when both are.
    if (!reference_ || !other.reference_) return reference_ == other.reference_;
    return reference_->identity == other.reference_->identity;
}

void Function::push(lua_State* L) const {
    reference_ ? lua_rawgeti(L, LUA_REGISTRYINDEX, reference_->slot) : lua_pushnil(L);
}

} // namespace rt::script
