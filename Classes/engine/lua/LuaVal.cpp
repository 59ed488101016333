#include "engine/lua/LuaVal.h"

#include "engine/util/StringUtil.h"
#include "runtime/core/Log.h"
#include "runtime/script/Values.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

LuaVal boolean(bool flag) {
    LuaVal value;
    value.set(flag);
    return value;
}

std::int32_t truncate(double number) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (std::isnan(number)) return 0;
    return static_cast<std::int32_t>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

bool isNumeric(const LuaVal& value) {
    return value.type() == LuaVal::Type::Integer || value.type() == LuaVal::Type::Number;
}

bool comesBefore(const LuaVal& key, const LuaVal& other) {
    if (key.isString() != other.isString()) return other.isString();
    return key.isString() ? key.getString() < other.getString() : key.getDouble() < other.getDouble();
}

template <class Predicate>
const LuaVal* firstChild(const LuaVal& table, Predicate isKey) {
    const auto found = std::ranges::find_if(table.children(), isKey, &LuaVal::Entry::key);
    return found == table.children().end() ? nullptr : &found->child;
}

const LuaVal& orNil(const LuaVal* child) {
    return child ? *child : LuaVal_Nil;
}

template <class Convert>
auto mapChildren(const LuaVal& table, Convert convert) {
    std::map<std::string, decltype(convert(table))> map;
    for (const auto& [key, child] : table.children()) map.emplace(key.getString(), convert(child));
    return map;
}

/// Nil for a key that the tree has no place for.
LuaVal readKey(lua_State* L, int index) {
    LuaVal key;
    if (lua_isnumber(L, index))
        key.set(lua_tonumber(L, index));
    else if (lua_isstring(L, index))
        key.set(lua_tostring(L, index));
    else if (lua_isboolean(L, index))
        key.set(lua_toboolean(L, index) ? 1 : 0);
    return key;
}

/// `path` holds the tables that enclose the value.
LuaVal readValue(lua_State* L, int index, std::vector<const void*>& path) {
    constexpr std::size_t maxDepth = 200;
    constexpr int slotsPerTable = 3;

    LuaVal value;
    switch (lua_type(L, index)) {
    case LUA_TBOOLEAN: value.set(lua_toboolean(L, index) != 0); break;
    case LUA_TNUMBER: value.set(lua_tonumber(L, index)); break;
    case LUA_TSTRING: value.set(lua_tostring(L, index)); break;
    case LUA_TTABLE:
        const void* table = lua_topointer(L, index);
        if (std::ranges::count(path, table) || path.size() >= maxDepth || !lua_checkstack(L, slotsPerTable))
            break;
        value.setType(LuaVal::Type::Table);
        path.push_back(table);
        for (lua_pushnil(L); lua_next(L, index); lua_pop(L, 1))
            if (const LuaVal key = readKey(L, -2); !key.isNil())
                value.insert(key) = readValue(L, lua_gettop(L), path);
        path.pop_back();
    }
    return value;
}

} // namespace

const LuaVal LuaVal_Nil;
const LuaVal LuaVal_True = boolean(true);
const LuaVal LuaVal_False = boolean(false);

LuaVal LuaVal::lua2value(lua_State* L, int index) {
    std::vector<const void*> path;
    return readValue(L, rt::script::absoluteIndex(L, index), path);
}

std::int32_t LuaVal::getLong(std::int32_t fallback) const {
    switch (type()) {
    case Type::Boolean: return std::get<bool>(value);
    case Type::Integer: return std::get<std::int32_t>(value);
    case Type::Number: return truncate(std::get<double>(value));
    case Type::String: return util::toInt(std::get<std::string>(value));
    default: return fallback;
    }
}

double LuaVal::getDouble(double fallback) const {
    switch (type()) {
    case Type::Integer: return std::get<std::int32_t>(value);
    case Type::Number: return std::get<double>(value);
    case Type::String: return std::strtod(std::get<std::string>(value).c_str(), nullptr);
    default: return fallback;
    }
}

bool LuaVal::getBoolean(bool fallback) const {
    switch (type()) {
    case Type::Boolean: return std::get<bool>(value);
    case Type::Integer:
    case Type::Number: return getDouble() != 0;
    case Type::String: return length() > 0;
    default: return fallback;
    }
}

std::string LuaVal::getString(std::string_view fallback) const {
    return isString() ? std::get<std::string>(value) : std::string(fallback);
}

std::string LuaVal::toString() const {
    switch (type()) {
    case Type::Nil: return "null";
    case Type::Boolean: return getBoolean() ? "true" : "false";
    case Type::Integer: return std::to_string(getLong());
    case Type::Number: return rt::format("%f", getDouble());
    case Type::String: return getString();
    case Type::Table: break;
    }
    std::vector<std::string> entries;
    for (const auto& [key, child] : children()) entries.push_back(key.toString() + "=" + child.toString());
    return "{" + util::join(entries, ",") + "}";
}

int LuaVal::length() const {
    if (isString()) return static_cast<int>(std::get<std::string>(value).size());
    if (!isTable()) return isNil() ? 0 : 1;
    int greatest = 0;
    for (const Entry& entry : children())
        if (isNumeric(entry.key)) greatest = std::max(greatest, entry.key.getInt());
    return greatest;
}

bool LuaVal::operator==(const LuaVal& other) const {
    if (type() != other.type()) return false;
    if (isString()) return std::get<std::string>(value) == std::get<std::string>(other.value);
    return isNumeric(*this) && getDouble() == other.getDouble();
}

bool LuaVal::operator==(const char* text) const {
    return text && isString() && std::get<std::string>(value) == text;
}

bool LuaVal::operator==(int number) const {
    return isNumeric(*this) && getLong() == number;
}

bool LuaVal::operator==(double number) const {
    return isNumeric(*this) && getDouble() == (type() == Type::Integer ? std::trunc(number) : number);
}

const LuaVal& LuaVal::childFor(const char* name) const {
    return name ? childFor(std::string_view(name)) : LuaVal_Nil;
}

const LuaVal& LuaVal::childFor(std::string_view name) const {
    const auto found = std::ranges::partition_point(children(), [name](const Entry& entry) {
        return !entry.key.isString() || std::get<std::string>(entry.key.value) < name;
    });
    return found != children().end() && std::get<std::string>(found->key.value) == name ? found->child
                                                                                        : LuaVal_Nil;
}

const LuaVal& LuaVal::childFor(int index) const {
    const LuaVal* exact =
        firstChild(*this, [index](const LuaVal& key) { return key.type() == Type::Integer && key == index; });
    return orNil(exact ? exact : firstChild(*this, [index](const LuaVal& key) { return key == index; }));
}

const LuaVal& LuaVal::childFor(const LuaVal& wanted) const {
    return orNil(firstChild(*this, [&](const LuaVal& key) { return key == wanted; }));
}

const LuaVal& LuaVal::childForKeys(const std::vector<std::string>& keys) const {
    const LuaVal* reached = keys.empty() ? &LuaVal_Nil : this;
    for (const std::string& key : keys) reached = &reached->childFor(key);
    return *reached;
}

const LuaVal& LuaVal::childForKeyChain(std::string_view chain, std::string_view separator) const {
    return childForKeys(util::split(std::string(chain), std::string(separator)));
}

const LuaVal::Children& LuaVal::children() const {
    static const Children none;
    return isTable() ? std::get<Children>(value) : none;
}

void LuaVal::foreach (const std::function<bool(const LuaVal&, const LuaVal&)>& visit) const {
    if (!visit) return;
    for (const auto& [key, child] : children())
        if (!visit(key, child)) return;
}

std::map<std::string, const LuaVal*> LuaVal::toMap() const {
    return mapChildren(*this, [](const LuaVal& child) { return &child; });
}

std::map<std::string, double> LuaVal::toMapWithDouble() const {
    return mapChildren(*this, [](const LuaVal& child) { return child.getDouble(); });
}

std::map<std::string, std::string> LuaVal::toMapWithString() const {
    return mapChildren(*this, [](const LuaVal& child) { return child.getString(); });
}

std::vector<const LuaVal*> LuaVal::toVector() const {
    if (!isTable()) return {this};
    std::vector<const LuaVal*> items;
    for (int i = 0, count = length(); i < count; ++i) items.push_back(&childFor(i + 1));
    return items;
}

void LuaVal::setType(Type type) {
    switch (type) {
    case Type::Nil: value.emplace<std::monostate>(); break;
    case Type::Boolean: value.emplace<bool>(); break;
    case Type::Integer: value.emplace<std::int32_t>(); break;
    case Type::Number: value.emplace<double>(); break;
    case Type::String: value.emplace<std::string>(); break;
    case Type::Table: value.emplace<Children>(); break;
    }
}

void LuaVal::set(double number) {
    if (number == std::floor(number))
        value = truncate(number);
    else
        value = number;
}

LuaVal& LuaVal::insert(const LuaVal& key) {
    if (!isTable()) setType(Type::Table);
    Children& entries = std::get<Children>(value);
    auto place = std::ranges::lower_bound(entries, key, comesBefore, &Entry::key);
    if (place == entries.end() || place->key != key) place = entries.insert(place, Entry{key, {}});
    return place->child;
}
