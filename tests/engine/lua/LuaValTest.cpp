/*
 * Checks how Lua values are copied into LuaVal trees and read back with defaults, and how
 * ConfigGrid and the Lua stack helpers use Lua tables. evaluate() runs an expression and returns
 * its copy, so the tests work on values that no longer depend on the Lua stack.
 */
#include "engine/lua/LuaVal.h"
#include "ConfigGrid.h"
#include "engine/lua/LuaHelpers.h"
#include "runtime/script/Function.h"

#include <gtest/gtest.h>

namespace {

LuaVal evaluate(const std::string& expression) {
    lua_State* L = rt::script::state();
    // Restores the stack on return, after lua2value() has copied the result from its top.
    const rt::script::StackGuard guard(L);
    EXPECT_EQ(luaL_dostring(L, ("return " + expression).c_str()), 0) << expression;
    return LuaVal::lua2value(L, -1);
}

TEST(LuaVal, EachTypeAnswersEachGetter) {
    // The getters are asked with 5 and false as defaults, so a 5 means that the type has no such
    // reading. Numbers are held to the int range, 1e12 becoming 2147483647, and text counts as
    // true unless it is empty, even 'false'.
    const struct {
        const char* lua;
        int integer;
        double number;
        bool flag;
        const char* text;
    } cases[] = {
        {"nil", 5, 5, false, "null"},
        {"print", 5, 5, false, "null"},
        {"true", 1, 5, true, "true"},
        {"3.0", 3, 3, true, "3"},
        {"-2.5", -2, -2.5, true, "-2.500000"},
        {"1e12", 2147483647, 2147483647, true, "2147483647"},
        {"'false'", 0, 0, true, "false"},
        {"'12.5px'", 12, 12.5, true, "12.5px"},
        {"''", 0, 0, false, ""},
        {"{ b = {}, a = 1, 'x' }", 5, 5, false, "{1=x,a=1,b={}}"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.lua);
        const LuaVal value = evaluate(expected.lua);
        EXPECT_EQ(value.getInt(5), expected.integer);
        EXPECT_EQ(value.getDouble(5), expected.number);
        EXPECT_EQ(value.getBoolean(false), expected.flag);
        EXPECT_EQ(value.toString(), expected.text);
    }
    // Not a number reads as 0 and not as the default.
    EXPECT_EQ(evaluate("0/0").getInt(5), 0);
}

TEST(LuaVal, FindsChildrenByEveryKindOfKey) {
    const LuaVal table =
        evaluate("{ 10, 20, ['5'] = 50, [3.5] = 35, [false] = 0, [print] = 9, a = { b = 'x' } }");
    // The key '5' becomes the number 5 and 3.5 becomes 3, which leaves a gap at 4 that is listed
    // as null. Of the seven entries six remain, since a function cannot be a key here.
    EXPECT_EQ(table.length(), 5);
    std::string listed;
    for (const LuaVal* item : table.toVector()) listed += item->toString() + " ";
    EXPECT_EQ(listed, "10 20 35 null 50 ");
    EXPECT_EQ(table.children().size(), 6u);
    EXPECT_TRUE(table["5"].isNil());
    EXPECT_TRUE(table.childForKeyChain("a.b") == "x");
    EXPECT_TRUE(table[LuaVal("a")].isTable());
    EXPECT_EQ(&table.childForKeyChain("a..b"), &LuaVal_Nil);
    EXPECT_EQ(table["a"].toMapWithString().at("b"), "x");
    // Tables do not compare equal, not even to themselves. Numbers are compared as integers, so 10
    // equals 10.7 below.
    EXPECT_FALSE(table == table);
    EXPECT_TRUE(table[1] == 10.7);
}

TEST(LuaVal, ATableInsideItselfReadsAsNilButASharedOneIsCopiedTwice) {
    const LuaVal table =
        evaluate("(function() local s = { 1 } local t = { a = s, b = s } t.self = t return t end)()");
    // The inner reference to t is cut off as null, which keeps the copying from going on forever.
    EXPECT_EQ(table.toString(), "{a={1=1},b={1=1},self=null}");
}

TEST(LuaVal, SettingAMissingKeyLeavesOtherMissingKeysNil) {
    LuaVal table = evaluate("{}");
    // insert() has to make a new child: writing to the shared nil value would change what other
    // missing keys return.
    table.insert("new").set(true);
    EXPECT_TRUE(table["new"].getBoolean());
    EXPECT_TRUE(table["other"].isNil());
}

TEST(ConfigGrid, TakesWhatIsConfiguredAndKeepsTheOtherDefaults) {
    const ConfigGrid grid = ConfigGrid::from(
        evaluate("{ TiledWidth = 80.7, GRID_CLEAR_TO_BIG_TIME = 0.5, nomatch = { up = { scale = 1.5 } } }"));
    // The fraction is cut off, 80.7 giving 80, and the height keeps its default because the table
    // does not name it.
    EXPECT_EQ(grid.TiledWidth, 80);
    EXPECT_EQ(grid.TiledHeight, 96);
    EXPECT_FLOAT_EQ(grid.GRID_CLEAR_TOTAL_TIME, 0.8f);
    EXPECT_FLOAT_EQ(grid.nomatchUpScale, 1.5f);
    EXPECT_FLOAT_EQ(grid.nomatchBackTimeMove, 0.8f);
}

TEST(LuaHelpers, LeaveEveryStepOfAPathOnTheStack) {
    lua_State* L = rt::script::state();
    ASSERT_TRUE(rt::script::runString("Map = { info = {} }"));
    getGlobalTableValue(L, "Map", "info", nullptr);
    // Index -1 is the info table, which the call before left on top of the stack.
    setField(L, "playableMID", 4.0, -1);
    lua_settop(L, 0);

    getGlobalTableValue(L, "Map", "info", "playableMID", nullptr);
    // Map, info and the number each take a slot. In the second lookup the walk stops at the
    // missing name, leaving Map and a nil, so callers have to clear a varying number of slots.
    EXPECT_EQ(lua_gettop(L), 3);
    EXPECT_EQ(lua_tonumber(L, -1), 4);
    lua_settop(L, 0);
    getGlobalTableValue(L, "Map", "nothing", "playableMID", nullptr);
    EXPECT_EQ(lua_gettop(L), 2);
    EXPECT_TRUE(lua_isnil(L, -1));
}

} // namespace
