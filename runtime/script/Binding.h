#pragma once

#include "runtime/script/Function.h"

#include <tuple>

/// Offers native functions to scripts, one line each. Arguments are checked and converted by their parameter
/// types (`runtime/script/Values.h`); a `std::tuple` result gives several values.
///
///     Class<Sprite, Node>(L, "Sprite")
///         .def("create", [](const std::string& file) { return create<Sprite>(file); })
///         .def("setFlippedX", &Sprite::setFlippedX);
///     Table(L, "Update.Cate").set("Patch", Update::Cate::Patch);
namespace rt::script {

/// Takes its arguments from stack index 1 on and returns the number of its results.
using NativeFunction = std::function<int(lua_State*)>;

namespace detail {

template <class T>
int pushResults(lua_State* L, const T& result) {
    push(L, result);
    return 1;
}

template <class... Ts>
int pushResults(lua_State* L, const std::tuple<Ts...>& results) {
    std::apply([L](const Ts&... result) { (push(L, result), ...); }, results);
    return sizeof...(Ts);
}

template <class Result, class... Params, class Callable>
NativeFunction wrapAs(Callable callable) {
    return [callable](lua_State* L) {
        const auto call = [&]<int... I>(std::integer_sequence<int, I...>)->Result {
            return std::invoke(callable, check<std::remove_cvref_t<Params>>(L, I + 1)...);
        };
        constexpr auto indices = std::make_integer_sequence<int, sizeof...(Params)>();
        if constexpr (std::is_void_v<Result>) {
            call(indices);
            return 0;
        } else {
            return pushResults(L, call(indices));
        }
    };
}

template <class Result, class Owner, class... Params>
NativeFunction wrap(Result (Owner::*member)(Params...)) {
    return wrapAs<Result, Owner&, Params...>(member);
}

template <class Result, class Owner, class... Params>
NativeFunction wrap(Result (Owner::*member)(Params...) const) {
    return wrapAs<Result, Owner&, Params...>(member);
}

template <class Callable, class Result, class... Params>
NativeFunction wrapLike(Callable callable, std::function<Result(Params...)>*) {
    return wrapAs<Result, Params...>(std::move(callable));
}

template <class Callable>
NativeFunction wrap(Callable callable) {
    if constexpr (std::is_invocable_r_v<int, Callable, lua_State*>)
        return callable;
    else
        return wrapLike(std::move(callable), static_cast<decltype(std::function(callable))*>(nullptr));
}

void declareClass(lua_State* L, const char* name, const std::type_info& type, const std::type_info& base,
                  bool (*isInstance)(const Object*));

} // namespace detail

/// A global table to fill, named by a dotted path and created when it is missing. No path means the globals.
class Table {
public:
    explicit Table(lua_State* L, std::string path = {}) : state_(L), path_(std::move(path)) {}

    /// Adds a function, a lambda or a member function, whose object is the first argument. One of the form
    /// `int(lua_State*)` handles the stack itself. `Name.f(x)` and `Name:f(x)` mean the same.
    template <class Callable>
    Table& def(const char* name, Callable callable) {
        return define(name, detail::wrap(std::move(callable)));
    }

    template <class T>
    Table& set(const char* name, const T& value) {
        pushTable();
        lua_pushstring(state_, name);
        push(state_, value);
        lua_rawset(state_, -3);
        lua_pop(state_, 1);
        return *this;
    }

    /// For a class: a field of its objects, read and written through two functions.
    template <class Getter, class Setter>
    Table& property(const char* name, Getter getter, Setter setter) {
        return defineProperty(name, detail::wrap(std::move(getter)), detail::wrap(std::move(setter)));
    }

private:
    Table& define(const char* name, NativeFunction function);
    Table& defineProperty(const char* name, NativeFunction getter, NativeFunction setter);
    void pushTable() const;

    lua_State* state_;
    std::string path_;
};

/// The table of a counted class, whose functions are also its objects' methods. `Base` has been bound before.
/// Naming a class again adds to it.
template <std::derived_from<Object> T, class Base = Object>
requires std::derived_from<T, Base>
class Class final : public Table {
public:
    Class(lua_State* L, const char* name) : Table(L, name) {
        detail::declareClass(L, name, typeid(T), typeid(Base),
                             [](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; });
    }
};

} // namespace rt::script
