#include "runtime/assets/Files.h"

#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

namespace files = rt::files;

TEST(Files, AFileThatAppearsInAnEarlierPathWinsAtOnce) {
    files::setPackageRoot(test::tempDir() + "package");
    files::setSearchPaths({test::tempDir() + "update", "res"});

    const std::string inRoot = test::writeFile("package/a.txt", "root");
    EXPECT_EQ(files::fullPath("a.txt"), inRoot);
    test::writeFile("package/res/a.txt", "shipped");
    EXPECT_EQ(files::read("a.txt"), "shipped");
    test::writeFile("update/a.txt", "updated");
    EXPECT_EQ(files::read("a.txt"), "updated");
    EXPECT_EQ(files::read(inRoot), "root");
}

TEST(Files, ReadsExactBytesAndTellsEmptyFromMissing) {
    files::setPackageRoot(test::tempDir());
    const std::string bytes("a\0\r\n\xff", 5);
    test::writeFile("folder/bytes", bytes);
    test::writeFile("empty", "");

    EXPECT_EQ(files::read("folder/bytes"), bytes);
    EXPECT_EQ(files::read("empty"), "");
    EXPECT_TRUE(files::exists("folder"));
    EXPECT_FALSE(files::read("folder"));
    EXPECT_FALSE(files::exists(""));
    EXPECT_EQ(files::fullPath("no/such.png"), "no/such.png");

    test::LogCapture log;
    EXPECT_FALSE(files::read("no/such.png"));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(files::require("no/such.png"));
    EXPECT_EQ(log.faults.size(), 1u);
}

TEST(Files, MakesTheWritableFolder) {
    files::setWritableDir(test::tempDir() + "deep/saves");
    EXPECT_EQ(files::writableDir(), test::tempDir() + "deep/saves/");
    EXPECT_TRUE(files::exists(files::writableDir()));
}
