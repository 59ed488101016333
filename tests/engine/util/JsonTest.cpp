/*
 * Pins down how JSON values become C++ values and back. The ways of reading differ: JsonView
 * returns a given fallback, json_to_value() overwrites its target even when the value doesn't fit,
 * and RapidJSON reads numbers in text as the C library does. The other tests cover deep nesting,
 * writing, and how the loader reports errors.
 */
#include "engine/util/RapidJSON.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <tuple>

namespace {

using JsonHelper::Document;

TEST(Json, ConvertsEveryKind) {
    // Text is read up to the first character that doesn't fit, so "42abc" is 42 as a number, yet
    // false as a flag. Numbers beyond int are clamped, while their text keeps its digits:
    // 9007199254740993 is 2^53 + 1, which a double can't hold.
    const struct {
        const char* json;
        int asInt;
        int toValue;
        bool toFlag;
        const char* asString;
        bool empty;
    } cases[] = {{"7.9", 7, 7, true, "7.9", false},
                 {"0", 0, 0, false, "0", true},
                 {R"("42abc")", 42, 42, false, "42abc", false},
                 {R"("true")", 0, 0, false, "true", false},
                 {"true", 1, 0, true, "?", false},
                 {"null", -1, 0, false, "?", true},
                 {"[]", -1, 0, false, "?", true},
                 {R"({"a":1})", -1, 0, false, "?", false},
                 {"9007199254740993", INT_MAX, INT_MAX, true, "9007199254740993", false},
                 {"-1e19", INT_MIN, INT_MIN, true, "-10000000000000000000", false}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.json);
        Document document;
        ASSERT_TRUE(document.parse(expected.json));
        const JsonView json = document.view();
        int number = 99;
        // Both targets start with a value that isn't expected, so a conversion that leaves them
        // untouched is noticed.
        bool flag = !expected.toFlag;
        JsonHelper::json_to_value(json, number);
        JsonHelper::json_to_value(json, flag);

        EXPECT_EQ(json.asInt(-1), expected.asInt);
        EXPECT_EQ(number, expected.toValue);
        EXPECT_EQ(flag, expected.toFlag);
        EXPECT_STREQ(RapidJSON::toChars(json, "?"), expected.asString);
        EXPECT_EQ(RapidJSON::empty(json), expected.empty);
        // Lookups can be chained through missing members, and through the plain number under a,
        // without a test at each step.
        EXPECT_FALSE(json["a"]["b"][3]["c"]);
    }
}

TEST(Json, ReadsNumbersInTextAsTheCLibraryDoesButSavesAsPlainDecimals) {
    Document document;
    ASSERT_TRUE(
        document.parse(R"({"hex": "0x10", "blank": " +2.5", "huge": "-1e999", "word": "true", "one": "1",
                                   "signs": "+-1", "tab": "\u000b3"})"));
    const JsonView json = document.view();
    EXPECT_EQ(RapidJSON::getChildAsNumber(json, "hex"), 16);
    EXPECT_EQ(RapidJSON::toNumber(json["blank"]), 2.5);
    EXPECT_EQ(RapidJSON::toNumber(json["huge"]), -HUGE_VAL);
    EXPECT_TRUE(RapidJSON::getChildAsBoolean(json, "hex"));
    EXPECT_TRUE(RapidJSON::getChildAsBoolean(json, "one"));
    // The child exists, so its text decides and the fallback of true isn't used.
    EXPECT_FALSE(RapidJSON::getChildAsBoolean(json, "word", true));

    // Unlike toNumber(), json_to_value() turns hexadecimal text into 0 instead of 16 and clamps an
    // overflow to the largest finite value of the target's own type.
    const std::tuple<const char*, double, float> saved[] = {
        {"hex", 0, 0}, {"blank", 2.5, 2.5f}, {"huge", -DBL_MAX, -FLT_MAX}, {"signs", 0, 0}, {"tab", 3, 3}};
    for (const auto& [name, expected, expectedSingle] : saved) {
        double number = 7;
        float single = 7;
        JsonHelper::json_to_value(json[name], number);
        JsonHelper::json_to_value(json[name], single);
        EXPECT_EQ(number, expected) << name;
        EXPECT_EQ(single, expectedSingle) << name;
    }
}

TEST(Json, RefusesBottomlessNestingButNotBracketsInText) {
    Document document;
    // A parser that recursed once per bracket could exhaust the stack on a million of them, so
    // they must be refused. The thousand brackets after the escaped quote are text and must not
    // count as nesting.
    EXPECT_FALSE(document.parse(std::string(1'000'000, '[')));
    EXPECT_NE(document.getParseError(), nullptr);
    EXPECT_TRUE(document.parse(R"(["\")" + std::string(1000, '[') + "\"]"));
    EXPECT_FALSE(document.parse({}));
}

TEST(Json, WritesInPlaceAndAlwaysWhole) {
    Document document;
    // Setting a again replaces its value in place, so it stays first. Integer keys become text,
    // and NaN, which JSON can't express, is written as 0.0.
    document.setValue("a", 1)
        .setValue("b", std::map<int, std::vector<std::string>>{{-2, {"x"}}})
        .setValue("c", std::nanf(""))
        .setValue("a", "one");
    EXPECT_EQ(document.toString(), R"({"a":"one","b":{"-2":["x"]},"c":0.0})");
}

TEST(RapidJSON, ReportsFailureAsTrueAndKeepsItsRootWithoutAFile) {
    RapidJSON* json = RapidJSON::create();
    EXPECT_TRUE(json->loadFromString("{"));
    EXPECT_FALSE(json->loadFromString(R"({"a":{"b":["x","y"]},"n":1})"));
    EXPECT_EQ(json->getParseError(), nullptr);
    // The result is false here as well, so getParseError() has to be asked. The tree loaded before
    // stays and serves the lookups below.
    EXPECT_FALSE(json->loadFromFile("/no/such/file"));
    EXPECT_STREQ(json->getParseError(), "FileNotFound");
    EXPECT_EQ(json->size(), -1);

    std::string visited;
    RapidJSON::iterateChildren(
        RapidJSON::getChildWithKeys(json->view(), {"a", "b"}), [&](const RapidJSON::Member* member) {
            visited += JsonView(member->name).asString() + JsonView(member->value).asString();
        });
    // Array elements have no names, so each is visited under its index: 0 with x, then 1 with y.
    EXPECT_EQ(visited, "0x1y");
    EXPECT_EQ(RapidJSON::getChildWithKeys(json->view(), {"n", "b"}), nullptr);
}

} // namespace
