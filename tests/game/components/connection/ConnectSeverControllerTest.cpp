// The sign that the game is talking to its server, on a stand-in for the map bar.

#include "game/components/connection/ConnectSeverController.h"

#include "runtime/scene/Director.h"
#include "tests/support/Game.h"

#include <gtest/gtest.h>

namespace {

using State = ConnectSeverController::State;

// The sign is one shared object, while the bar is made anew for each test. Member initialisers run
// before the constructor's body, so `sign` can already give its view when it is hung.
struct ConnectionSign : testing::Test {
    ConnectionSign() {
        test::bootGame();
        bar = rt::make<rt::Node>();
        rt::Director::shared().scene()->addChild(bar);
        hang(sign.getView());
    }

    /// As the bar does when it is built.
    void hang(rt::Node* view) {
        view->detach();
        view->setPosition({40, 50});
        bar->addChild(view, 3);
    }

    static std::string playing(const rt::Armature& view) {
        return view.animation().isPlaying() ? view.animation().movementName() : "";
    }

    ConnectSeverController& sign = *ConnectSeverController::getInstance();
    rt::Node* bar = nullptr;
};

TEST_F(ConnectionSign, WaitsForTheBarAndGoesWhenTheTalkIsOver) {
    sign.setState(State::Connecting);
    // Keeps the first view alive after the sign lets go of it, so that its parent can still be
    // read and the next view cannot take over its address.
    const rt::Ref first = sign.getView();
    test::runFor(0.5f);
    EXPECT_EQ(playing(*first), "");

    sign.activate(true);
    test::runFor(2);
    EXPECT_EQ(playing(*first), "connecting");

    sign.setState(State::Ended);
    EXPECT_EQ(playing(*first), "ended");
    test::runFor(3);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_NE(sign.getView(), first.get());
}

TEST_F(ConnectionSign, TheSignAfterTheLastIsLeftForTheBarToPlace) {
    sign.activate(true);
    sign.setState(State::Ended);
    test::runFor(3);
    ASSERT_TRUE(bar->children().empty());

    // Nothing calls hang() for the new view, so it has no parent and the bar stays empty; yet it
    // plays, since the activation from before still holds.
    sign.setState(State::Connecting);
    test::runFor(0.5f);
    EXPECT_TRUE(bar->children().empty());
    EXPECT_EQ(sign.getView()->parent(), nullptr);
    EXPECT_EQ(playing(*sign.getView()), "connecting");
}

} // namespace
