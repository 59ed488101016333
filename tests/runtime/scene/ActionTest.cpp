#include "runtime/actions/Actions.h"
#include "runtime/scene/Node.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace rt;

struct Actions : testing::Test {
    Actions() { scene->addChild(node); }

    Action* note(char letter) {
        return act::call([this, letter] { notes += letter; });
    }

    Node* scene = test::startScene();
    Weak<Node> node = make<Node>();
    std::string notes;
};

TEST_F(Actions, ALongFrameSkipsNoStepAndEndsExactly) {
    node->setVisible(false);
    node->run(act::sequence(
        {note('a'), act::moveTo(0, {3, 3}), act::repeat(act::callAfter(0.01f, [&] { notes += 'r'; }), 3),
         act::ease(ease::backOut, act::together({act::moveTo(0.1f, {0.7f, 9}), act::fadeOut(0.05f)})),
         note('z')}));
    Node::advanceActions(0.2f);

    EXPECT_EQ(notes, "arrrz");
    EXPECT_EQ(node->position(), Vec2(0.7f, 9));
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(Actions, MovesAddUpAndCanBeCopiedAndRerun) {
    const Ref<Action> right = act::sequence({act::moveBy(0.5f, {10, 0})});
    node->run(right);
    node->run(right->clone());
    node->run(act::moveBy(1, {0, 8}));
    test::runFor(1);
    node->run(right);
    test::runFor(1);

    EXPECT_NEAR(node->position().x, 30, 1e-3);
    EXPECT_NEAR(node->position().y, 8, 1e-3);
}

TEST_F(Actions, AnOvershootReachesThroughAComposite) {
    node->run(act::ease(ease::backOut, act::together({act::scaleTo(1, 2)})));
    test::runFor(0.6f);
    EXPECT_NEAR(node->scale().x, 2.1f, 0.01f);
    test::runFor(0.4f);
    EXPECT_EQ(node->scale().x, 2);
}

TEST_F(Actions, ACallMayRestartOrRemoveItsOwnNode) {
    const auto restart = [&] {
        node->stopActions();
        node->run(act::sequence({note('b'), act::removeSelf(), note('!')}));
    };
    node->run(act::sequence({note('a'), act::call(restart), note('!')}));
    node->run(act::forever(note('!')));
    test::runFrames(3);

    EXPECT_EQ(notes, "ab");
    EXPECT_FALSE(node);
}

TEST_F(Actions, WaitWhileDetachedAndAreDroppedOnRemoval) {
    const Ref<Node> held = node.get();
    node->run(act::forever(act::sequence({act::delay(0.5f), note('a')})));
    node->detach();
    test::runFor(2);
    scene->addChild(node);
    test::runFor(1.1f);
    EXPECT_EQ(notes, "aa");

    node->remove();
    scene->addChild(node);
    test::runFor(1);
    EXPECT_EQ(notes, "aa");
}

TEST_F(Actions, CurvesPassThroughTheirPoints) {
    node->run(act::splineThrough(1, {{0, 0}, {10, 40}, {50, 0}}, 0));
    test::runFor(0.5f);
    EXPECT_LT(distance(node->position(), {10, 40}), 0.01f);
    test::runFor(0.5f);

    node->run(act::bezierTo(1, {50, 80}, {90, 80}, {90, 0}));
    test::runFor(0.5f);
    EXPECT_LT(distance(node->position(), {70, 60}), 0.01f);
}

} // namespace
