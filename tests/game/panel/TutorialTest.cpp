/*
 * Runs tutorial steps from a small script over a booted game and checks which touches get past the
 * overlay, when steps follow one another and where their parts are placed. The fixture loads the
 * script before the manager reads it, then puts a counting layer in the scene beneath; touches go
 * through the director, so the overlay can hold them back. The last two tests build a step by hand
 * and look at the drawn hole and at the dialogue bubble without the manager.
 */
#include "engine/app/Language.h"
#include "engine/app/UserData.h"
#include "engine/app/ftue/FtueBackground.h"
#include "game/gameui/panel/FtueDialog.h"
#include "game/main/FTUEManager.h"
#include "game/main/MainApplication.h"
#include "runtime/armature/Armature.h"
#include "runtime/render/FrameCache.h"
#include "runtime/scene/ColorLayer.h"
#include "runtime/scene/Director.h"
#include "runtime/scene/Layer.h"
#include "runtime/scene/Sprite.h"
#include "tests/support/Game.h"
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

namespace {

// Starting panel 1 brings up item 12, which is followed by 13. Item 91 has only zeros for its
// places, so the coordinates found in the map test come from the map's rectangle.
constexpr const char* steps = R"(<infos><ftue>
  <item id="12" trigger="1" con="1" layout="100" delay="1" command="addBooster -1010 2">
    <layer rects="100,900,200,50" dialogue="0,0;50,300"/><layer rects="100,900,200,50"/></item>
  <item id="13" trigger="0" delay_close="1.5"><layer circles="300,300,40"/><layer/></item>
  <item id="91" trigger="1"><layer circles="0,0,40" arrow="3;0,0" hand="0;0,0"/><layer circles="0,0,40"/></item>
</ftue></infos>)";

/// Stands for the game beneath the overlay.
struct TapCounter final : rt::Layer {
    // The count is at least 1 after the increment, so the result is true and the touch is claimed.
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

    // Members are set up in the order they are declared, so the game is booted before the tutorial
    // manager is fetched and the layer made.
    MainApplication& app = test::bootGame({.frameHeight = 1224});
    FTUEManager& tutorial = *FTUEManager::shared();
    // This reference keeps the layer alive, and its count readable, even when a test takes it out
    // of the scene.
    rt::Ref<TapCounter> game = rt::make<TapCounter>();
};

TEST_F(Tutorial, ATriggerStepLetsOnlyItsAreaThroughAndChainsToATapStep) {
    const rt::Vec2 inside{200, 1125}; // Tied to the bottom of a window that is 200 taller than the design.
    tutorial.onShowStartPanel(1);
    // The step's command has been carried out as soon as the step starts, without waiting for its
    // delay.
    EXPECT_EQ(app.getUserData()->getBoosterNumber(-1010), 2);
    // Too early: the step has a delay of 1, so even its own area lets nothing through until the
    // 1.1 seconds below have passed.
    tap(inside);
    test::runFor(1.1f);
    // This is where the area would lie without the shift of 200, and it has to be closed.
    tap({200, 925});
    EXPECT_EQ(game->taps, 0);
    tap(inside);
    EXPECT_EQ(game->taps, 1);

    tutorial.removeFtue();
    // Step 13 has taken over and keeps this tap for itself, so the count stays at 1. With a
    // delay_close of 1.5 it is still up after 1.4 seconds and gone after 1.6.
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

// As a board's cells: a finger on a far edge is on the next cell, where a lesson's swap must not go.
TEST_F(Tutorial, ATriggerStepsAreaEndsBeforeItsFarEdges) {
    tutorial.onShowStartPanel(1);
    test::runFor(1.1f);
    // The area: 100 to 300 across, 1100 to 1150 down.
    const std::pair<rt::Vec2, int> cases[] = {{{100, 1100}, 1}, {{299.5f, 1149.5f}, 1}, {{300, 1125}, 0},
                                              {{200, 1150}, 0}, {{99.5f, 1125}, 0},     {{200, 1099.5f}, 0}};
    for (const auto& [point, through] : cases) {
        // One step serves all the cases, so the count starts afresh and each case sees only its
        // own tap.
        game->taps = 0;
        tap(point);
        EXPECT_EQ(game->taps, through) << point.x << ", " << point.y;
    }
}

TEST_F(Tutorial, AMapStepMovesOntoWhatItPointsAt) {
    app.getUserData()->internalSetScore(8, {});
    tutorial.onEnterMap([](int) { return rt::Rect{200, 400, 80, 60}; });

    const FtueItem* step = tutorial.getCurrentStep();
    ASSERT_TRUE(step);
    // The rectangle's centre is (200 + 80 / 2, 400 + 60 / 2) = (240, 430). The hand goes right
    // there, the area 10 further along y, and the arrow 40 to the right of the area.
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
    // The counting layer claims touches, so it makes way and leaves the board alone beneath the
    // overlay.
    game->remove();
    director.scene()->addChild(board);
    tutorial.onShowStartPanel(1);
    test::runFor(1.1f);

    tap({5, 5});
    director.touch(Began, 1, {200, 1125});
    director.touch(Moved, 1, {5, 5});
    director.touch(Ended, 1, {5, 5});
    // The first finger's tap outside leaves no trace. The second begins inside, and on sliding out
    // it is cancelled for the board, which then hears nothing of its end.
    EXPECT_EQ(board->phases, (std::vector{Began, Cancelled}));
}

TEST_F(Tutorial, TheRoundedFrameOfALargeHoleLiesOverTheHole) {
    rt::Node& scene = *rt::Director::shared().scene();
    // White lies above the game and below the overlay, so a white pixel means that the overlay
    // leaves that spot open.
    scene.addChild(rt::make<rt::ColorLayer>(rt::white, 255), 1000);
    FtueItem step;
    step.hole = {.kind = FtueItem::Shape::Rectangle, .x = 100, .y = 300, .w = 300, .h = 200};
    scene.addChild(FtueBackground::createFtueBackground(-20000, step), 1001);

    // The hole is given from the top, the picture is read from the bottom: 1224 - 300 = 924. The
    // points are the hole's middle, (250, 824), and one just inside its upper left corner, (101,
    // 923).
    const float top = rt::windowSize().height - 300; // y up
    const test::Picture picture = test::drawScene();
    EXPECT_TRUE(test::near(picture.at(250, top - 100), rt::white));
    EXPECT_FALSE(test::near(picture.at(101, top - 1), rt::white)) << "the hole's corners are rounded";
}

TEST_F(Tutorial, TheMascotStandsBesideTheBubbleOnlyForASide) {
    // The bubble spans 100 to 500 across. The tail sits 3 inside the near edge, at 103 or 497, and
    // the mascot 140 outside it and 90 above the middle, at -40 or 640. Kind 2 mirrors both; kind
    // 3 leaves them at the origin.
    const struct {
        int kind;
        rt::Vec2 tail;
        float tailScaleX;
        rt::Vec2 mascot;
        rt::Vec2 mascotScale;
    } cases[] = {
        // The bubble's middle lies at y = 1224 - 300 - 150 / 2 = 849, counted up.
        {1, {103, 849}, 1, {-40, 939}, {0.8f, 0.8f}},
        {2, {497, 849}, -1, {640, 939}, {-0.8f, 0.8f}},
        {3, {0, 0}, 1, {0, 0}, {0.8f, 0.8f}},
    };
    for (const auto& [kind, tail, tailScaleX, mascot, mascotScale] : cases) {
        SCOPED_TRACE(kind);
        FtueItem step;
        step.dialogue = {.shown = true, .x = 100, .y = 300, .width = 400, .height = 150};
        step.pet = kind;
        const rt::Ref<FtueDialog> dialog = FtueDialog::createFtueDialog(step);

        // The tail is recognised by its frame, which is the same object for either side, as only
        // the scale mirrors it.
        const rt::SpriteFrame* arrow = rt::FrameCache::shared().find("tips/arrowLeft.png");
        const rt::Sprite* drawnTail = nullptr;
        for (const rt::Node* child : dialog->children())
            if (auto* sprite = dynamic_cast<const rt::Sprite*>(child); sprite && sprite->frame() == arrow)
                drawnTail = sprite;
        ASSERT_TRUE(drawnTail);
        EXPECT_EQ(drawnTail->position(), tail);
        EXPECT_EQ(drawnTail->scale().x, tailScaleX);

        const rt::Armature* drawnMascot = dialog->find<rt::Armature>("yu");
        ASSERT_TRUE(drawnMascot);
        EXPECT_EQ(drawnMascot->position(), mascot);
        EXPECT_EQ(drawnMascot->scale(), mascotScale);
    }
}

} // namespace
