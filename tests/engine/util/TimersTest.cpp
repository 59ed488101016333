/*
 * Moves timers and queues on by hand and checks what runs, how often and in which order.
 * TimeAction gets its time from the shared scheduler, or from whole test frames once a scene has
 * started, while TimeTween is handed its time by the test itself. The queue and container tests
 * look at changes made halfway, such as a step that ends late or a removal during a walk.
 */
#include "engine/util/EventContainer.h"
#include "engine/util/SerialWorkQueue.h"
#include "engine/util/TimeAction.h"
#include "engine/util/TimeTween.h"
#include "runtime/core/Scheduler.h"
#include "tests/support/Fixtures.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(TimeAction, TicksAtMostOnceAFrameAndBeforeItCompletes) {
    std::vector<float> calls;
    TimeAction::run({.duration = 1,
                     .onComplete = [&] { calls.push_back(-1); },
                     .interval = 0.25f,
                     .onTick = [&](float elapsed) { calls.push_back(elapsed); }});
    // At 0.625 two intervals have passed but only one tick is made; the second follows a frame
    // later, at 0.6875. Nothing is due at 0.71875. The long frame is cut to the duration, so it
    // ticks with 1 and then completes.
    for (const float dt : {0.125f, 0.5f, 0.0625f, 0.03125f, 5.f, 5.f}) rt::Scheduler::shared().tick(dt);
    EXPECT_THAT(calls, ElementsAre(0.625f, 0.6875f, 1, -1));
}

TEST(TimeAction, CompletesOnceOrNotAtAllWhenEndedEarly) {
    test::startScene();
    int stopped = 0, flushed = 0;
    TimeAction::run(0.5f, [&] { ++stopped; })->stop();
    // Weak, so that the test does not keep the action alive and can see at the end that it is
    // gone.
    rt::Weak<TimeAction> timer;
    timer = TimeAction::run(0.5f, [&] {
        ++flushed;
        timer->immediatelyComplete();
    });
    test::runFrames(2);
    timer->immediatelyComplete();
    EXPECT_EQ(flushed, 1);

    test::runFor(1);
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(flushed, 1);
    EXPECT_FALSE(timer);
}

TEST(TimeTween, RunsDueCallsInTheOrderOfQueueing) {
    TimeTween queue;
    std::string order;
    queue.delayedCall(0.3f, [&] {
        queue.delayedCall(0.4f, [&] { order += 'e'; });
        // A delay of 0 runs at once, inside delayedCall, hence 'a' before 'b'. The call for 'e'
        // joins the end of the running pass and gets the same 0.5.
        queue.delayedCall(0, [&] { order += 'a'; });
        order += 'b';
    });
    queue.delayedCall(0.6f, [&] { order += 'f'; });
    queue.delayedCall(0.2f, [&] { order += 'c'; });
    queue.delayedCall(0.1f, [&] { order += 'd'; });
    queue.delayedCall(0.1f, nullptr);

    queue.onWorldTimerRunHandler(0.5f);
    EXPECT_EQ(order, "abcde");
    queue.onWorldTimerRunHandler(0.5f);
    EXPECT_EQ(order, "abcdef");
}

TEST(TimeTween, MayBeResetByOneOfItsCalls) {
    TimeTween queue;
    std::string order;
    // A text of this length lies on the heap, so reading it after the reset shows that the running
    // call outlives its place in the queue.
    queue.delayedCall(0.1f, [&, mark = std::string(100, 'a')] {
        queue.reset();
        order += mark.back();
    });
    queue.delayedCall(0.1f, [&] { order += 'b'; });
    queue.delayedCall(1.5f, [&] { order += 'c'; });
    queue.onWorldTimerRunHandler(1);
    queue.onWorldTimerRunHandler(1);
    EXPECT_EQ(order, "a");
}

TEST(SerialWorkQueue, StartsAStepOnlyWhenTheOneBeforeIsDone) {
    test::startScene();
    auto queue = std::make_unique<SerialWorkQueue>();
    std::function<void()> finishFirst;
    int laterSteps = 0;
    const auto later = [&](auto done) {
        done();
        ++laterSteps;
    };
    queue->push({[&](auto done) { finishFirst = done; }, 0.2f, 0.2f});
    queue->push({later});
    queue->push({later, 1});

    // The two waits add up to 0.4, so the first step has not started at 0.3.
    test::runFor(0.3f);
    EXPECT_FALSE(finishFirst);
    test::runFor(1);
    EXPECT_EQ(laterSteps, 0);
    finishFirst();
    test::runFrames(3);
    EXPECT_EQ(laterSteps, 1);

    queue.reset();
    test::runFor(2);
    EXPECT_EQ(laterSteps, 1);
}

TEST(EventContainer, ReusesIdsAndWalksASnapshot) {
    EventContainer<std::string> names;
    for (const char* name : {"a", "b", "c"}) names.add(name);
    names.remove(1);
    EXPECT_EQ(names.add("d"), 1u);

    std::string seen;
    // 'c' is still seen although the first call removes it, and no 'x' is.
    names.perform([&](unsigned, const std::string& name) {
        names.remove(2);
        names.add("x");
        seen += name;
    });
    EXPECT_EQ(seen, "adc");
}
