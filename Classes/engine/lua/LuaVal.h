#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct lua_State;

/// A copy of a Lua value that no longer depends on the script state. Reading never fails: a missing child is
/// nil, and every getter takes the answer to give when the value has none.
///
///     const int price = Config::at("addLife")["heartPrice"].getInt(0);
class LuaVal final {
public:
    enum class Type { Nil = 0, Boolean = 1, Integer = 2, Number = 3, String = 4, Table = 5 };

    struct Entry;
    /// Numeric keys in ascending order, then text keys in ascending order.
    using Children = std::vector<Entry>;

    LuaVal() = default;
    explicit LuaVal(const char* text) { set(text); }

    /// Copies the value at a stack index. Functions, objects and a table inside itself read as nil.
    static LuaVal lua2value(lua_State* L, int index);

    Type type() const { return static_cast<Type>(value.index()); }
    bool isNil() const { return type() == Type::Nil; }
    bool isString() const { return type() == Type::String; }
    bool isTable() const { return type() == Type::Table; }

    /// Numbers are truncated and saturate at 32 bits; a text gives the number that it starts with.
    std::int32_t getLong(std::int32_t fallback = 0) const;
    int getInt(int fallback = 0) const { return getLong(fallback); }
    double getDouble(double fallback = 0) const;
    float getFloat(float fallback = 0) const { return static_cast<float>(getDouble(fallback)); }
    /// Every text but the empty one is true.
    bool getBoolean(bool fallback = false) const;
    std::string getString(std::string_view fallback = {}) const;
    std::string toString() const;
    /// A text's bytes, a table's greatest numeric key, 0 for nil, otherwise 1.
    int length() const;

    /// Nil, booleans and tables equal nothing, not even themselves.
    bool operator==(const LuaVal& other) const;
    bool operator==(const char* text) const;
    bool operator==(int number) const;
    bool operator==(double number) const;

    // Lookups. A result stays valid until the table that holds it changes.

    const LuaVal& childFor(const char* name) const;
    const LuaVal& childFor(std::string_view name) const;
    /// Without that integer key, a fractional key that truncates to it answers.
    const LuaVal& childFor(int index) const;
    const LuaVal& childFor(const LuaVal& key) const;
    const LuaVal& operator[](std::string_view name) const { return childFor(name); }
    const LuaVal& operator[](int index) const { return childFor(index); }
    const LuaVal& operator[](const LuaVal& key) const { return childFor(key); }
    const LuaVal& childForKeys(const std::vector<std::string>& keys) const;
    const LuaVal& childForKeyChain(std::string_view chain, std::string_view separator = ".") const;

    /// Empty for anything but a table.
    const Children& children() const;
    /// Stops after the first call that returns false.
    void foreach (const std::function<bool(const LuaVal& key, const LuaVal& child)>& visit) const;

    /// In these maps a key that is no text counts as "".
    std::map<std::string, const LuaVal*> toMap() const;
    std::map<std::string, double> toMapWithDouble() const;
    std::map<std::string, std::string> toMapWithString() const;
    /// The children 1 to `length()`, gaps as nil. Anything but a table, even nil, gives a list of itself.
    std::vector<const LuaVal*> toVector() const;

    // Changes.

    /// Takes the type with empty content.
    void setType(Type type);
    void set(bool flag) { value = flag; }
    void set(int number) { value = number; }
    /// An integral number is stored as an integer.
    void set(double number);
    void set(const char* text) { value = std::string(text); }
    void set(std::string text) { value = std::move(text); }
    /// The child under a text or numeric key, added as nil when it is missing. Makes this value a table.
    LuaVal& insert(const LuaVal& key);
    LuaVal& insert(const char* name) { return insert(LuaVal(name)); }

private:
    std::variant<std::monostate, bool, std::int32_t, double, std::string, Children> value;
};

struct LuaVal::Entry {
    LuaVal key;
    LuaVal child;
};

/// Shared values. `LuaVal_Nil` is what a lookup gives for a missing child.
extern const LuaVal LuaVal_Nil;
extern const LuaVal LuaVal_True;
extern const LuaVal LuaVal_False;
