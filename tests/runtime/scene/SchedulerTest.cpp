/*
 * Pins down when objects die and when scheduled calls run. The first tests end frames and tick a
 * local Scheduler by hand, so order and elapsed times are exact; the later ones start a scene and
 * let runFrames drive nodes, actions and the worker. Weak references watch an object without
 * holding it, which shows whether anything else kept it alive.
 */
#include "runtime/core/Scheduler.h"
#include "runtime/actions/Actions.h"
#include "runtime/core/Worker.h"
#include "runtime/scene/Node.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace rt;

TEST(Objects, LiveToTheEndOfTheFrameUnlessHeld) {
    const Weak<Object> loose = make<Object>();
    Ref<Object> held = make<Object>();
    const Weak<Object> watched = held;
    EXPECT_TRUE(loose);

    Object::endFrame();
    EXPECT_FALSE(loose);
    EXPECT_TRUE(watched);

    int calls = 0;
    const auto guarded = whileAlive(held, [&] { ++calls; });
    guarded();
    held = nullptr;
    guarded();
    EXPECT_FALSE(watched);
    EXPECT_EQ(calls, 1);
}

TEST(Scheduler, RunsByPriorityAndStartsNewEntriesInTheNextTick) {
    Scheduler scheduler;
    std::string order;
    Object* target = make<Object>();
    // Set from inside a tick, 'n' has to wait for the next one. The three ticks give "abt", "abn"
    // and "ab": per-frame entries run by rising priority, and timers come after them.
    scheduler.after(target, "timer", 0, [&] {
        order += 't';
        scheduler.after(target, "timer", 0, [&] { order += 'n'; });
    });
    const auto append = [&](char letter) { return [&order, letter](float) { order += letter; }; };
    scheduler.everyFrame(target, "late", append('?'), 5);
    // Same target and key as the entry before, so this one replaces it and '?' never runs.
    scheduler.everyFrame(target, "late", append('b'), 5);
    scheduler.everyFrame(target, "early", append('a'), -5);

    for (int i = 0; i < 3; ++i) scheduler.tick(0.1f);
    EXPECT_EQ(order, "abtabnab");
}

TEST(Scheduler, TimersGetTheRealElapsedTimeAndMayEndTheirOwnTarget) {
    Scheduler scheduler;
    const Weak<Object> target = make<Object>();
    std::vector<float> times;
    // With a period of 1 and ticks of 0.75, the call comes on ticks 2 and 4 with 1.5 each time:
    // the count restarts at zero and carries no 0.5 over. Until cancelAll, the entry is what holds
    // the target through endFrame.
    scheduler.every(target, "timer", 1, [&](float elapsed) {
        times.push_back(elapsed);
        if (times.size() == 2) scheduler.cancelAll(target);
    });

    for (int i = 0; i < 10; ++i) {
        Object::endFrame();
        scheduler.tick(0.75f);
    }
    EXPECT_EQ(times, (std::vector{1.5f, 1.5f}));
    EXPECT_FALSE(target);
}

TEST(Scheduler, ANodesTimersWaitOutsideTheSceneAndDoNotKeepItAlive) {
    Node* scene = test::startScene();
    int calls = 0;
    const Ref<Node> node = make<Node>();
    const Weak<Node> abandoned = make<Node>();
    node->after("timer", 0.5f, [&] { ++calls; });
    abandoned->startUpdates();

    test::runFor(1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(abandoned);

    scene->addChild(node);
    // The half second starts to count when the node enters the scene, and takes 30 frames of 1/60
    // s.
    test::runFrames(29);
    EXPECT_EQ(calls, 0);
    test::runFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST(Scheduler, ATimerThatAnActionSetsWaitsForTheNextFrame) {
    Node* scene = test::startScene();
    bool fired = false;
    scene->run(act::call([&] { scene->after("timer", 0, [&] { fired = true; }); }));

    test::runFrames(1);
    EXPECT_FALSE(fired);
    test::runFrames(1);
    EXPECT_TRUE(fired);
}

TEST(Worker, AnswersOnTheMainThreadInALaterFrame) {
    test::startScene();
    std::thread::id workedOn, answeredOn;
    Worker::submit([&] { workedOn = std::this_thread::get_id(); },
                   [&] { answeredOn = std::this_thread::get_id(); });
    // A default id stands for no thread, so the answer has not run inside submit.
    EXPECT_EQ(answeredOn, std::thread::id());

    test::runFrames(1);
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_NE(workedOn, answeredOn);
}

} // namespace
