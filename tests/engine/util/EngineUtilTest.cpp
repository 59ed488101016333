/*
 * Exercises the text, time, timer and HTTP helpers. The text and time tests compare plain results,
 * while the last two start a scene and run frames to let the timers fire and the HTTP answer
 * arrive.
 */
#include "engine/util/EngineUtil.h"

#include "runtime/core/Scheduler.h"
#include "tests/support/Fixtures.h"

#include <gmock/gmock.h>

TEST(EngineUtil, ReplacesNamesBetweenMarks) {
    const auto angled = [](const std::string& name) { return "<" + name + ">"; };
    // A name runs from an opening mark to the next closing one, so {a{b}c} yields the name a{b.
    // Marks without a partner stay as they are.
    const std::pair<const char*, const char*> cases[] = {{"a{x}b{y}", "a<x>b<y>"},
                                                         {"a{x", "a{x"},
                                                         {"", ""},
                                                         {"}{}{ a }!", "}<>< a >!"},
                                                         {"{a{b}c}", "<a{b>c}"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(EngineUtil::replaceWithBrackets(text, angled), expected);
    EXPECT_EQ(EngineUtil::replaceWithBrackets("a[[x]]b", angled, "[[", "]]"), "a<x>b");

    std::string text = "{n} of {m}";
    // The inserted {n} isn't replaced again, and a name other than the key just loses its marks.
    EngineUtil::replaceWithKey(text, "n", "{n}5");
    EXPECT_EQ(text, "{n}5 of m");
}

TEST(EngineUtil, FormatsAndSplits) {
    // Without a size the result is cut to 127 characters; a size of 4 leaves three, as one place
    // goes to the terminator.
    EXPECT_EQ(EngineUtil::cFormat("%0200d", 7), std::string(127, '0'));
    EXPECT_EQ(EngineUtil::cFormat(4, "%s", "abcdef"), "abc");
    EXPECT_EQ(EngineUtil::formatCurrency(1234.56), "1234.6");
    EXPECT_THAT(EngineUtil::split(",a,;bc,", ",;"), testing::ElementsAre("a", "bc"));
}

TEST(EngineUtil, ReadsTimesWithAZone) {
    // The offset is subtracted: 05:00 at +02 is 03:00 UTC, or 10800 seconds. A text with no zone,
    // or with something before the date, gives 0.
    const std::pair<const char*, int> cases[] = {
        {"2014-05-01T12:00:30Z", 1398945630}, {"1970-01-01T02:00:00+01:00", 3600},
        {"1970-01-02T00:00:00-0130", 91800},  {"1970-01-01T05:00:00+02", 10800},
        {"2014-05-01T12:00:30", 0},           {"x2014-05-01T12:00:30Z", 0}};
    for (const auto& [text, seconds] : cases) EXPECT_EQ(EngineUtil::parseISO8601(text), seconds) << text;
}

TEST(EngineUtil, SchedulesUntilCancelled) {
    test::startScene();
    int calls = 0;
    // Created with true, this timer must not run at all, as one call would add 100. The other
    // fires at 0.5 and 1.0 seconds, which makes 2.
    EngineUtil::createScheduler(0.5f, true, [&](float) { calls += 100; });
    const rt::Weak timer = EngineUtil::createScheduler(0.5f, false, [&](float) { ++calls; });
    test::runFor(1.2f);
    rt::Scheduler::shared().cancelAll(timer);
    test::runFor(1);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(timer);
}

TEST(EngineUtil, ReportsARefusedConnectionOnce) {
    test::startScene();
    std::vector<ErrorCode> answers;
    EngineUtil::httpPostRequest("http://127.0.0.1:1/", "{}",
                                [&](const std::string*, ErrorCode error) { answers.push_back(error); });
    test::runFrames(3);
    EXPECT_THAT(answers, testing::ElementsAre(ErrorCode::RequestFailed));
}
