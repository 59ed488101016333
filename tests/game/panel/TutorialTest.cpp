#include "engine/app/Language.h"
#include "engine/app/UserData.h"
#include "game/main/FTUEManager.h"
#include "game/main/MainApplication.h"
#include "runtime/scene/Director.h"
#include "runtime/scene/Layer.h"
#include "tests/support/Game.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* steps = R"(<infos><ftue>
  <item id="12" trigger="1" con="1" layout="100" delay="1" command="addBooster -1010 2">
    <layer rects="100,900,200,50" dialogue="0,0;50,300"/><layer rects="100,900,200,50"/></item>
  <item id="13" trigger="0" delay_close="1.5"><layer circles="300,300,40"/><layer/></item>
  <item id="91" trigger="1"><layer circles="0,0,40" arrow="3;0,0" hand="0;0,0"/><layer circles="0,0,40"/></item>
</ftue></infos>)";

/// Stands for the game beneath the overlay.
struct TapCounter final : rt::Layer {
    bool onTouchBegan(const rt::Touch&) override { return ++taps; }
    int taps = 0;
};

struct Tutorial : testing::Test {
    Tutorial() {
        app.getLanguage()->LoadXml(steps);
        tutorial.loadFtueData();
        game->listenForTouch(-1000);
        rt::Director::shared().scene()->addChild(game);
    }

    static void tap(rt::Vec2 pixel) {
        rt::Director::shared().touch(rt::TouchPhase::Began, 0, pixel);
        rt::Director::shared().touch(rt::TouchPhase::Ended, 0, pixel);
    }

    MainApplication& app = test::bootGame({.frameHeight = 1224});
    FTUEManager& tutorial = *FTUEManager::shared();
    rt::Ref<TapCounter> game = rt::make<TapCounter>();
};

TEST_F(Tutorial, ATriggerStepLetsOnlyItsAreaThroughAndChainsToATapStep) {
    const rt::Vec2 inside{200, 1125}; // Tied to the bottom of a window that is 200 taller than the design.
    tutorial.onShowStartPanel(1);
    EXPECT_EQ(app.getUserData()->getBoosterNumber(-1010), 2);
    tap(inside);
    test::runFor(1.1f);
    tap({200, 925});
    EXPECT_EQ(game->taps, 0);
    tap(inside);
    EXPECT_EQ(game->taps, 1);

    tutorial.removeFtue();
    tap(inside);
    test::runFor(1.4f);
    EXPECT_EQ(tutorial.getCurrentId(), 13);
    test::runFor(0.2f);
    EXPECT_FALSE(tutorial.isShowing());
    EXPECT_EQ(game->taps, 1);

    // Only the panel's step is remembered; the one inside the mission plays again.
    tutorial.controlFtue(12);
    EXPECT_FALSE(tutorial.isShowing());
    tutorial.controlFtue(13);
    EXPECT_TRUE(tutorial.isShowing());
}

TEST_F(Tutorial, AMapStepMovesOntoWhatItPointsAt) {
    app.getUserData()->internalSetScore(8, {});
    tutorial.onEnterMap([](int) { return rt::Rect{200, 400, 80, 60}; });

    const FtueItem* step = tutorial.getCurrentStep();
    ASSERT_TRUE(step);
    EXPECT_EQ(rt::Vec2(step->touchArea.x, step->touchArea.y), rt::Vec2(240, 440));
    EXPECT_EQ(rt::Vec2(step->arrow.x, step->arrow.y), rt::Vec2(280, 440));
    EXPECT_EQ(rt::Vec2(step->hand.x, step->hand.y), rt::Vec2(240, 430));
}

TEST_F(Tutorial, AFingerThatSlidesOutOfTheAreaDoesNotStayDownOnTheBoard) {
    struct Board final : rt::Layer {
        void onTouches(rt::TouchPhase phase, std::span<const rt::Touch>) override { phases.push_back(phase); }
        std::vector<rt::TouchPhase> phases;
    };
    using enum rt::TouchPhase;
    rt::Director& director = rt::Director::shared();
    auto* board = rt::make<Board>();
    board->setTouchEnabled(true);
    game->remove();
    director.scene()->addChild(board);
    tutorial.onShowStartPanel(1);
    test::runFor(1.1f);

    tap({5, 5});
    director.touch(Began, 1, {200, 1125});
    director.touch(Moved, 1, {5, 5});
    director.touch(Ended, 1, {5, 5});
    EXPECT_EQ(board->phases, (std::vector{Began, Cancelled}));
}

} // namespace
