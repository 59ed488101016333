/*
 * Checks in which order listeners are called and when changes to them take effect. Each listener
 * adds its word to `heard`, which `fire` empties first, so the string it returns is the order of
 * the calls.
 */
#include "engine/app/AppEvent.h"

#include <gtest/gtest.h>

namespace {

std::string heard;

void listen(AppEvent::Type type, const std::string& owner, const std::string& word) {
    AppEvent::add(type, owner, [word](AppEvent*) { heard += word; });
}

std::string fire(AppEvent::Type type) {
    heard.clear();
    AppEvent::fire(AppEvent(type));
    return heard;
}

TEST(AppEvent, CallsByTypeAndThenByOwner) {
    listen(AppEvent::ServerReply, "title", "t");
    listen(AppEvent::ServerReply, "MapUI", "replaced");
    listen(AppEvent::ServerReply, "MapUI", "M");
    listen(AppEvent::Foreground, "z", "f");
    listen(AppEvent::Any, "z", "*");
    AppEvent::remove(AppEvent::Exit, "nobody");

    // "M" comes before "t" because MapUI sorts before title, though title was added first. The
    // second MapUI listener has taken the place of the first.
    EXPECT_EQ(fire(AppEvent::ServerReply), "*Mt");
    EXPECT_EQ(fire(AppEvent::Any), "*fMt");
}

TEST(AppEvent, AChangeDuringAFireCountsFromTheNextTypeOn) {
    AppEvent::add(AppEvent::Foreground, "a", [](AppEvent*) {
        AppEvent::remove(AppEvent::Foreground, "a");
        AppEvent::remove(AppEvent::Foreground, "b");
        AppEvent::remove(AppEvent::Exit, "c");
        listen(AppEvent::Background, "d", "d");
    });
    listen(AppEvent::Foreground, "b", "b");
    listen(AppEvent::Exit, "c", "c");

    // "b" is still called, as its own type was already being served when it was removed. "c" is
    // gone and "d" is there, as their types come later.
    EXPECT_EQ(fire(AppEvent::Any), "bd");
    EXPECT_EQ(fire(AppEvent::Any), "d");
}

} // namespace
