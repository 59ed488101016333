/*
 * Plays a small three-movement armature in a running scene and checks what is visible, which
 * movement plays and which callbacks fire as time passes. Plays on one armature replace each
 * other, so the tests start a new one before, during and after an earlier one. The last two tests
 * cover how long armature files stay loaded and one action shared by several nodes.
 */
#include "engine/util/AnimationHelper.h"

#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"
#include "tests/support/StandInArt.h"

#include <gtest/gtest.h>

namespace {

class Animations : public testing::Test {
protected:
    void SetUp() override {
        // The position in this list is the index the tests use: 0 enters, 1 waits, 2 exits, and 3
        // is out of range.
        test::defineArmature("sign", {"enter", "wait", "exit"});
        sign = AnimationHelper::getArmature("sign");
        scene->addChild(sign);
    }

    rt::Node* scene = test::startScene();
    // Weak, because the scene owns the armature; it turns null once the armature is removed and
    // nothing else holds it.
    rt::Weak<rt::Armature> sign;
};

} // namespace

// The delay is 0.5, so the sign is hidden at 0.4 and entering at 0.6. By 3.6 the entry has passed
// into the wait loop.
TEST_F(Animations, HidesThenEntersThenLoops) {
    AnimationHelper::playAnimationWithEnterLoop(sign, 0.5f, 0, 1);
    test::runFor(0.4f);
    EXPECT_FALSE(sign->isVisible());
    test::runFor(0.2f);
    EXPECT_TRUE(sign->isVisible());
    EXPECT_EQ(sign->animation().movementName(), "enter");
    test::runFor(3);
    EXPECT_EQ(sign->animation().movementName(), "wait");
    EXPECT_TRUE(sign->animation().isPlaying());

    // Its entry is over, so a newer play leaves it shown.
    AnimationHelper::playAnimation({.armature = sign, .index = 2});
    EXPECT_TRUE(sign->isVisible());
}

// An entry that is cut short leaves the armature hidden, unless the newer play is an entry too.
TEST_F(Animations, ANewerPlayTakesOverAndHidesAnEntryItCutShort) {
    AnimationHelper::playAnimationWithEnterLoop(sign, 0, 0, 1);
    test::runFor(0.2f);
    int loops = 0;
    const auto again = [&] {
        AnimationHelper::playAnimation(
            {.armature = sign, .index = 2, .loop = 1, .onLoopComplete = [&] { ++loops; }});
    };
    // The name wins over the index: 3 does not exist, yet "exit" plays. Its end starts another
    // play from inside the callback.
    AnimationHelper::playAnimation({.armature = sign, .index = 3, .name = "exit", .onComplete = again});
    EXPECT_FALSE(sign->isVisible());
    test::runFor(3);
    EXPECT_FALSE(sign->isVisible());
    EXPECT_EQ(sign->animation().movementName(), "exit");
    EXPECT_EQ(loops, 1);

    // Cut short by another entry, which shows it.
    AnimationHelper::playAnimationWithEnterLoop(sign, 0, 0, 1);
    test::runFor(0.2f);
    AnimationHelper::playAnimationWithEnterLoop(sign, 0, 2, 1);
    EXPECT_TRUE(sign->isVisible());

    // Cut short from within one of its own events, while that event is still being told.
    const auto handOver = [this] { AnimationHelper::playAnimationWithEnterLoop(sign, 0, 2, 1); };
    AnimationHelper::playAnimation({.armature = sign,
                                    .hideUntilStart = true,
                                    .index = 0,
                                    .loop = rt::Playback::looped,
                                    .onLoopComplete = handOver,
                                    .onComplete = [] {}});
    test::runFor(3);
    EXPECT_TRUE(sign->isVisible());
    EXPECT_EQ(sign->animation().movementName(), "wait");
}

TEST_F(Animations, LetsGoOfARemovedArmatureAndReportsABadMovement) {
    test::LogCapture log;
    AnimationHelper::playAnimation({.armature = sign, .index = 3});
    EXPECT_TRUE(log.contains("animation name or index invalid"));

    // The sign is removed while its entry still waits out the delay. Running past 0.5 shows that
    // the waiting play neither touches the armature nor keeps it alive.
    AnimationHelper::playAnimationWithEnterLoop(sign, 0.5f, 0, 1);
    sign->remove();
    test::runFor(1);
    EXPECT_FALSE(sign);
}

// Loads files twice with different times and looks at 4.5, 9.5 and 12. The longer time holds in
// either order, so both 10s last past 9.5 and are gone by 12.
TEST_F(Animations, KeepsAFileForTheLongestRequest) {
    const auto loadTwice = [](const char* name, int first, int second) {
        const std::string file = test::writeArmature(name, name, {"1"});
        AnimationHelper::loadArmatureInfo(file, first);
        AnimationHelper::loadArmatureInfo(file, second);
    };
    const auto isLoaded = [](const char* name) { return rt::ArmatureCache::shared().find(name) != nullptr; };
    loadTwice("longer", 3, 10);
    loadTwice("shorter", 10, 3);
    loadTwice("timed", 3, AnimationHelper::keepLoaded);
    // No earlier time exists here, so the file stays, and a later request for 0 does not unload
    // it.
    loadTwice("kept", AnimationHelper::keepLoaded, 0);

    test::runFor(4.5f);
    EXPECT_FALSE(isLoaded("timed")) << "a load without a time leaves the earlier one's";
    test::runFor(5);
    EXPECT_TRUE(isLoaded("longer") && isLoaded("shorter"));
    test::runFor(2.5f);
    EXPECT_FALSE(isLoaded("longer") || isLoaded("shorter"));
    EXPECT_TRUE(isLoaded("kept"));
}

// The nodes start at 0 and 100 and each moves by the full 10, so neither takes the action from the
// other. The callback comes once for the team, not once per node.
TEST_F(Animations, GivesEachOfATeamItsOwnAction) {
    auto* other = rt::make<rt::Node>();
    other->setX(100);
    scene->addChild(other);
    int done = 0;
    AnimationHelper::playTeamAction({sign, other}, rt::act::moveBy(1, {10, 0}), 0.5f, [&] { ++done; });
    test::runFor(2);
    EXPECT_NEAR(sign->position().x, 10, 0.01);
    EXPECT_NEAR(other->position().x, 110, 0.01);
    EXPECT_EQ(done, 1);
}
