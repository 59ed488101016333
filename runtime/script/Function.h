#pragma once

#include "runtime/script/Values.h"

#include <memory>

namespace rt::script {

/// Pushes the chunk, or on failure the error message. Only source text is accepted, since damaged bytecode
/// can crash the interpreter.
bool compile(lua_State* L, std::string_view code, const std::string& chunkName);

/// Pops an error message and logs it as a fault.
void logError(lua_State* L);

/// Pushes the global "__G__TRACKBACK__" and returns its index; pushes nothing and returns 0 when there is
/// none.
int pushErrorHandler(lua_State* L);

/// Calls the function below the top `arguments` values under that handler. On success the
/// results take their place; an error leaves nothing. The handler reports the error; without one it is logged
/// here as a fault.
bool protectedCall(lua_State* L, int arguments, int results);

/// Pushes the value at a dotted path of globals, such as "Map.info.playableMID"; nil when a table is missing.
void pushGlobal(lua_State* L, std::string_view path);

/// Holds a script function, or none, for as long as a copy of it lives. A call is protected, leaves the stack
/// as it was, and does nothing when there is no function.
///
///     Function::global("Map.moveToRegion")(region, true);
///     const int boss = Function::global("config.mission.BossIdForMission").call<int>(mission).value_or(0);
class Function final {
public:
    Function() = default;
    /// None when the value at the index is no function.
    Function(lua_State* L, int index);
    static Function global(std::string_view path);

    explicit operator bool() const { return reference_ != nullptr; }
    /// Whether both hold the same script function.
    bool operator==(const Function& other) const;
    /// Nil when there is none.
    void push(lua_State* L) const;

    /// Returns whether the function ran to its end.
    template <class... Args>
    bool operator()(const Args&... args) const {
        const StackGuard guard(state());
        return invoke(0, args...);
    }

    /// The first result, when there is one and it is a `Result`.
    template <class Result, class... Args>
    std::optional<Result> call(const Args&... args) const {
        const StackGuard guard(state());
        if (!invoke(1, args...)) return std::nullopt;
        return read<Result>(state(), -1);
    }

private:
    template <class... Args>
    bool invoke(int results, const Args&... args) const {
        if (!reference_) return false;
        lua_State* L = state();
        push(L);
        (script::push(L, args), ...);
        return protectedCall(L, sizeof...(Args), results);
    }

    struct Reference;
    std::shared_ptr<const Reference> reference_;
};

/// A callback argument may always be left out.
template <>
struct Value<Function> {
    static const char* name() { return "function"; }
    static bool is(lua_State*, int) { return true; }
    static Function get(lua_State* L, int index) { return {L, index}; }
    static void push(lua_State* L, const Function& function) { function.push(L); }
};

template <class... Args>
struct Value<std::function<void(Args...)>> : Value<Function> {
    static std::function<void(Args...)> get(lua_State* L, int index) {
        if (const Function function{L, index}) return function;
        return nullptr;
    }
};

} // namespace rt::script
