/*
 * Compares each glyph's width in a JSON sheet with its advance in the font and checks how the
 * difference is written back.
 */
#include "game/components/replacefontconfig/ReplaceFontConfig.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

TEST(ReplaceFontConfig, SplitsEachGlyphsOverhangAndLeavesABrokenSheetAlone) {
    test::writePng("page.png", 20, 20);
    const std::string font = test::writeFile("a.fnt", "common lineHeight=30\npage id=0 file=\"page.png\"\n"
                                                      "char id=65 xadvance=10\nchar id=66 xadvance=10\n"
                                                      "char id=67 xadvance=10\n");
    const std::string sheet =
        test::writeFile("a.json", R"({"charValue":{"65":{"w":15,"LOffset":9},"66":{"w":7}}})");
    ReplaceFontConfig::FontConfig(font.c_str(), sheet.c_str());
    // 65 overhangs by 15 - 10 = 5, split into 2 and 3 over its old 9; 66 by 7 - 10 = -3, into -1
    // and -2. The left half rounds toward zero and the right takes the rest. 67 is not added.
    EXPECT_EQ(
        test::readFile(sheet),
        R"({"charValue":{"65":{"w":15,"LOffset":2,"ROffset":3},"66":{"w":7,"LOffset":-1,"ROffset":-2}}})");

    const test::LogCapture log;
    test::writeFile("a.json", "{");
    ReplaceFontConfig::FontConfig(font.c_str(), sheet.c_str());
    EXPECT_TRUE(log.contains("load error"));
    EXPECT_EQ(test::readFile(sheet), "{");
}
