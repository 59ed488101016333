#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"
#include "runtime/input/Touch.h"
#include "runtime/script/Script.h"

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

/// How native values look to scripts. `Value<T>` has `push`, `is` and `get`; specialise it for a type of your
/// own.
///
/// Numbers, enumerators, booleans and texts are themselves. Geometry, touches, vectors and maps are plain
/// tables. A counted object is a handle that does not hold it: the same handle every time, of the object's
/// most derived bound class, and a script error to use once the object is gone.
namespace rt::script {

template <class T>
struct Value;

template <class T>
void push(lua_State* L, const T& value) {
    Value<std::decay_t<const T>>::push(L, value);
}

/// Raises a script error unless the value at the index is a `T`.
template <class T>
decltype(auto) check(lua_State* L, int index) {
    if (!Value<T>::is(L, index)) luaL_typerror(L, index, Value<T>::name());
    return Value<T>::get(L, index);
}

/// The value at the index, when it is a `T`.
template <class T>
std::optional<T> read(lua_State* L, int index) {
    if (!Value<T>::is(L, index)) return std::nullopt;
    return Value<T>::get(L, index);
}

/// The index that names the same slot whatever is pushed later.
inline int absoluteIndex(lua_State* L, int index) {
    return index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(L) + index + 1 : index;
}

/// A field of the table at the index, when it is a `T`.
template <class T>
std::optional<T> readField(lua_State* L, int table, const char* key) {
    lua_getfield(L, table, key);
    std::optional<T> field = read<T>(L, -1);
    lua_pop(L, 1);
    return field;
}

/// Pushes a new table: `pushRecord(L, "id", 3, "name", name)`.
inline void pushRecord(lua_State* L) {
    lua_newtable(L);
}
template <class T, class... Rest>
void pushRecord(lua_State* L, const char* key, const T& value, const Rest&... rest) {
    pushRecord(L, rest...);
    push(L, value);
    lua_setfield(L, -2, key);
}

/// Puts the stack back to its height when the scope ends.
class StackGuard final {
public:
    explicit StackGuard(lua_State* L) : state_(L), top_(lua_gettop(L)) {}
    StackGuard(const StackGuard&) = delete;
    ~StackGuard() { lua_settop(state_, top_); }

private:
    lua_State* state_;
    int top_;
};

template <>
struct Value<bool> {
    static const char* name() { return "boolean"; }
    static bool is(lua_State*, int) { return true; }
    static bool get(lua_State* L, int index) { return lua_toboolean(L, index); }
    static void push(lua_State* L, bool flag) { lua_pushboolean(L, flag); }
};

template <class T>
concept Scalar = (Number<T> || std::is_enum_v<T>)&&!std::same_as<T, bool>;

template <Scalar T>
struct Value<T> {
    static const char* name() { return "number"; }
    static bool is(lua_State* L, int index) { return lua_isnumber(L, index); }
    static T get(lua_State* L, int index) {
        const double number = lua_tonumber(L, index);
        if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(number);
        } else {
            constexpr double exactLimit = 0x1p53;
            return static_cast<T>(
                std::isnan(number) ? 0 : std::int64_t(std::clamp(number, -exactLimit, exactLimit)));
        }
    }
    static void push(lua_State* L, T number) { lua_pushnumber(L, static_cast<double>(number)); }
};

template <class T>
requires std::same_as<T, std::string> || std::same_as<T, std::string_view>
struct Value<T> {
    static const char* name() { return "string"; }
    static bool is(lua_State* L, int index) { return lua_isstring(L, index); }
    static T get(lua_State* L, int index) {
        std::size_t size = 0;
        const char* bytes = lua_tolstring(L, index, &size);
        return T(bytes, size);
    }
    static void push(lua_State* L, std::string_view text) { lua_pushlstring(L, text.data(), text.size()); }
};

template <>
struct Value<const char*> : Value<std::string> {
    static const char* get(lua_State* L, int index) { return lua_tostring(L, index); }
    static void push(lua_State* L, const char* text) { lua_pushstring(L, text); }
};

/// An argument that may be missing or of another kind; a result that may be nil.
template <class T>
struct Value<std::optional<T>> {
    static const char* name() { return Value<T>::name(); }
    static bool is(lua_State*, int) { return true; }
    static std::optional<T> get(lua_State* L, int index) {
        return lua_isnoneornil(L, index) ? std::nullopt : read<T>(L, index);
    }
    static void push(lua_State* L, const std::optional<T>& value) {
        value ? script::push(L, *value) : lua_pushnil(L);
    }
};

struct TableValue {
    static const char* name() { return "table"; }
    static bool is(lua_State* L, int index) { return lua_istable(L, index); }
};

/// {x, y}
template <>
struct Value<Vec2> : TableValue {
    static Vec2 get(lua_State* L, int index);
    static void push(lua_State* L, Vec2 point);
};

/// {width, height}
template <>
struct Value<Size> : TableValue {
    static Size get(lua_State* L, int index);
    static void push(lua_State* L, Size size);
};

/// {x, y, width, height}
template <>
struct Value<Rect> : TableValue {
    static Rect get(lua_State* L, int index);
    static void push(lua_State* L, const Rect& rect);
};

/// {r, g, b}
template <>
struct Value<Color> : TableValue {
    static Color get(lua_State* L, int index);
    static void push(lua_State* L, Color color);
};

/// {id, location, previousLocation, startLocation, delta}
template <>
struct Value<Touch> {
    static void push(lua_State* L, const Touch& touch);
};

template <class T>
struct Value<std::vector<T>> : TableValue {
    static std::vector<T> get(lua_State* L, int index) {
        std::vector<T> items;
        for (int i = 1, count = static_cast<int>(lua_objlen(L, index)); i <= count; ++i) {
            lua_rawgeti(L, index, i);
            items.push_back(check<T>(L, -1));
            lua_pop(L, 1);
        }
        return items;
    }
    static void push(lua_State* L, const std::vector<T>& items) {
        lua_createtable(L, static_cast<int>(items.size()), 0);
        for (int i = 0; const T& item : items) {
            script::push(L, item);
            lua_rawseti(L, -2, ++i);
        }
    }
};

template <class Key, class T>
struct Value<std::map<Key, T>> {
    static void push(lua_State* L, const std::map<Key, T>& fields) {
        lua_newtable(L);
        for (const auto& [key, field] : fields) {
            script::push(L, key);
            script::push(L, field);
            lua_rawset(L, -3);
        }
    }
};

// Counted objects.

/// Null pushes nil.
void pushObject(lua_State* L, Object* object);
/// Null when the value is no handle. Raises a script error when its object is gone.
Object* toObject(lua_State* L, int index);
/// Holds an object on the scripts' behalf, as its `retain` method does, until they call `release`.
void retainForScripts(lua_State* L, Object* object);
/// The name under which scripts know a class.
const char* className(const std::type_info& type);

/// A parameter `T&`: the argument must be a `T`.
template <std::derived_from<Object> T>
struct Value<T> {
    static const char* name() { return className(typeid(T)); }
    static bool is(lua_State* L, int index) { return dynamic_cast<T*>(toObject(L, index)); }
    static T& get(lua_State* L, int index) { return static_cast<T&>(*toObject(L, index)); }
    static void push(lua_State* L, const T& object) { pushObject(L, const_cast<T*>(&object)); }
};

/// A parameter `T*`: null when the argument is missing or no `T`.
template <std::derived_from<Object> T>
struct Value<T*> {
    static const char* name() { return className(typeid(T)); }
    static bool is(lua_State*, int) { return true; }
    static T* get(lua_State* L, int index) { return dynamic_cast<T*>(toObject(L, index)); }
    static void push(lua_State* L, T* object) { pushObject(L, const_cast<std::remove_const_t<T>*>(object)); }
};

template <class T>
struct Value<Ref<T>> : Value<T*> {};

} // namespace rt::script
