#pragma once

#include "runtime/script/Binding.h"

/// Fills a script table as `rt::script::Table` does, by this library's stricter rules. An argument of the
/// wrong kind raises an error that names the function, even where nil would do. A function without a result
/// gives back its first argument, so that calls on an object can be chained.
class StrictTable final {
public:
    /// No name means the globals.
    explicit StrictTable(lua_State* L, const std::string& name = {})
        : table(L, name), prefix(name.empty() ? name : name + ".") {}

    template <class Callable>
    StrictTable& def(const char* name, Callable callable) {
        return define(name, std::function(callable));
    }
    template <class Result, class Owner, class... Params>
    StrictTable& def(const char* name, Result (Owner::*member)(Params...)) {
        return define(name, std::function<Result(Owner&, Params...)>(member));
    }
    template <class Result, class Owner, class... Params>
    StrictTable& def(const char* name, Result (Owner::*member)(Params...) const) {
        return define(name, std::function<Result(Owner&, Params...)>(member));
    }

    /// Raises the error of the function with that full name unless the argument is a `T`.
    template <class T>
    static void require(lua_State* L, int index, const std::string& function) {
        if (!accepts(L, index, std::type_identity<T>()))
            raise(L, index, rt::script::Value<T>::name(), function);
    }

private:
    template <class T>
    static bool accepts(lua_State* L, int index, std::type_identity<T>) {
        if constexpr (std::same_as<T, rt::script::Function>) return lua_isfunction(L, index);
        if constexpr (std::same_as<T, bool>) return lua_isboolean(L, index) || lua_isnoneornil(L, index);
        return rt::script::Value<T>::is(L, index);
    }
    template <class T>
    static bool accepts(lua_State* L, int index, std::type_identity<std::optional<T>>) {
        return lua_isnoneornil(L, index) || accepts(L, index, std::type_identity<T>());
    }
    template <class T>
    static bool accepts(lua_State* L, int index, std::type_identity<T*>) {
        return accepts(L, index, std::type_identity<std::optional<std::remove_const_t<T>>>());
    }

    template <class Result, class... Params>
    StrictTable& define(const char* name, std::function<Result(Params...)> callable) {
        table.def(name, [call = rt::script::detail::wrap(callable), function = prefix + name](lua_State* L) {
            [[maybe_unused]] int index = 0;
            (require<std::remove_cvref_t<Params>>(L, ++index, function), ...);
            const int results = call(L);
            if (std::is_void_v<Result>) lua_settop(L, 1);
            return std::is_void_v<Result> ? 1 : results;
        });
        return *this;
    }

    static void raise(lua_State* L, int index, const char* expected, const std::string& function);

    rt::script::Table table;
    std::string prefix;
};
