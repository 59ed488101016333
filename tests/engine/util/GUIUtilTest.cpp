/*
 * Follows one layout file over simulated time: callers get clones they may change, and the file is
 * read again only when the cached copy has run out.
 */
#include "engine/util/GUIUtil.h"

#include "runtime/ui/Widget.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

TEST(GUIUtil, ClonesALayoutUntilItsTimeIsUp) {
    test::startScene();
    test::LogCapture log;
    const auto write = [](const char* name) {
        return test::writeFile("cell.json",
                               rt::format(R"({"widgetTree": {"options": {"name": "%s"}}})", name));
    };
    const std::string file = test::writeFile("cell.json", "broken");
    const auto get = [&](float seconds) { return GUIUtil::getInstance()->getWidgetByName(file, seconds); };
    EXPECT_EQ(get(5), nullptr);

    write("first");
    get(2)->setName("changed");
    write("second");
    test::runFor(1.5f);
    // This call at 1.5 seconds extends the copy to 3.5, so it still serves at 3 and is gone at 4.
    EXPECT_EQ(get(2)->name(), "first");
    test::runFor(1.5f);
    EXPECT_EQ(get(0)->name(), "first");
    test::runFor(1);
    EXPECT_EQ(get(0)->name(), "second");
    // A time of 0 keeps no copy, so the new file shows at once.
    write("third");
    EXPECT_EQ(get(0)->name(), "third");
}
