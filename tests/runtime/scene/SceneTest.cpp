#include "runtime/scene/Director.h"
#include "runtime/scene/Layer.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace rt;

TEST(Scene, KeepsChildrenByZThenByArrival) {
    Node* parent = make<Node>();
    for (const auto& [tag, z] : {std::pair{1, 5}, {2, -1}, {3, 5}, {4, 0}})
        parent->addChild(make<Node>(), z, tag);
    parent->childWithTag(1)->setZOrder(5);

    std::vector<int> tags;
    for (Node* child : parent->children()) tags.push_back(child->tag());
    EXPECT_EQ(tags, (std::vector{2, 4, 3, 1}));
}

TEST(Scene, RefusesToPutANodeBelowItself) {
    const test::LogCapture log;
    Node* top = make<Node>();
    Node* middle = make<Node>();
    Node* bottom = make<Node>();
    top->addChild(middle);
    middle->addChild(bottom);

    top->addChild(top);
    middle->remove();
    bottom->addChild(middle);
    EXPECT_EQ(top->parent(), nullptr);
    EXPECT_EQ(middle->parent(), nullptr);
    EXPECT_EQ(bottom->parent(), middle);
    EXPECT_EQ(log.faults.size(), 2u);
}

TEST(Scene, MapsPointsThroughAnchorScaleAndRotation) {
    Node* node = make<Node>();
    node->setSize({20, 10});
    node->setAnchor(centreAnchor);
    node->setPosition({100, 100});
    node->setScale(2);
    node->setRotation(90);

    EXPECT_LT(distance(node->localToWorld({20, 5}), {100, 80}), 1e-3f);
    EXPECT_LT(distance(node->worldToLocal({100, 80}), {20, 5}), 1e-3f);
    EXPECT_NEAR(node->bounds().height, 40, 1e-3f);
}

TEST(Scene, FitsTheDesignSizeToTheFrame) {
    Director& director = Director::shared();
    director.setFrameSize({540, 1170});
    director.setDesignSize({684, 1024}, Director::Fit::FixedWidth);
    EXPECT_EQ(windowSize(), Size(684, 1482));
    EXPECT_EQ(director.worldToPixel({684, 0}), Vec2(540, 1170));
}

/// Writes its letter, and the phase's number, for whatever it is told.
struct Listener final : Layer {
    Listener(std::string& heard, char letter) : heard(heard), letter(letter) {}

    void hear(TouchPhase phase) { heard += {letter, static_cast<char>('0' + static_cast<int>(phase))}; }
    bool onTouchBegan(const Touch&) override {
        hear(TouchPhase::Began);
        return true;
    }
    void onTouchEnded(const Touch&) override { hear(TouchPhase::Ended); }
    void onTouchCancelled(const Touch&) override { hear(TouchPhase::Cancelled); }
    void onTouches(TouchPhase phase, std::span<const Touch>) override { hear(phase); }

    std::string& heard;
    char letter;
};

struct Touches : testing::Test {
    Listener* add(char letter, std::optional<int> priority, bool swallows = false) {
        auto* listener = make<Listener>(heard, letter);
        priority ? listener->listenForTouch(*priority) : listener->setTouchEnabled(true);
        listener->setSwallowsTouches(swallows);
        scene->addChild(listener);
        return listener;
    }
    std::string send(TouchPhase phase) {
        Director::shared().touch(phase, 0, {5, 5});
        return std::exchange(heard, {});
    }

    Node* scene = test::startScene();
    std::string heard;
};

TEST_F(Touches, GoByPriorityThenNewestFirstThenToMultiTouchHandlers) {
    add('m', std::nullopt);
    add('a', 0);
    add('b', 0)->setVisible(false);
    add('c', INT_MIN);
    add('d', INT_MAX);
    EXPECT_EQ(send(TouchPhase::Began), "c0b0a0d0m0");
}

TEST_F(Touches, ABlockerStopsOnlyTouchesThatBeginAfterIt) {
    add('m', std::nullopt);
    send(TouchPhase::Began);
    Listener* blocker = add('x', -255, true);
    EXPECT_EQ(send(TouchPhase::Ended), "m2");
    EXPECT_EQ(send(TouchPhase::Began), "x0");
    EXPECT_EQ(send(TouchPhase::Ended), "x2");

    blocker->detach();
    EXPECT_EQ(send(TouchPhase::Began), "m0");
    send(TouchPhase::Ended);
    scene->addChild(blocker);
    EXPECT_EQ(send(TouchPhase::Began), "x0");
}

TEST_F(Touches, SwallowingMidwayCancelsThoseBehind) {
    add('a', 1);
    Listener* front = add('b', 0);
    send(TouchPhase::Began);
    front->setSwallowsTouches(true);
    front->setTouchPriority(-1);
    EXPECT_EQ(send(TouchPhase::Ended), "b2a3");
}

} // namespace
