/*
 * Checks that a type has one listener at a time: a later addListener() takes over, and
 * removeListener() or purgeNotifyCenter() ends delivery.
 */
#include "engine/util/NotifyCenter.h"

#include <gtest/gtest.h>

namespace {

struct Counter final : rt::Object {
    void count() { ++calls; }
    int calls = 0;
};

TEST(NotifyCenter, TellsOnlyTheLatestListenerOfAType) {
    Counter first, second;
    NotifyCenter* center = NotifyCenter::sharedNotifyCenter();
    center->addListener(1, &Counter::count, &first);
    center->addListener(1, &Counter::count, &second);
    center->distributeEvent(1);
    center->removeListener(1);
    center->distributeEvent(1);

    center->addListener(2, &Counter::count, &first);
    // Purging drops the listener of type 2, so the centre fetched afterwards has nobody to tell
    // and first stays at 0.
    NotifyCenter::purgeNotifyCenter();
    NotifyCenter::sharedNotifyCenter()->distributeEvent(2);
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(second.calls, 1);
}

} // namespace
