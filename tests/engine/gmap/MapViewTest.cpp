/*
 * Drives a scrolling view, and the tiled map built on it, with simulated fingers and frames. The
 * first tests check offsets, flings, bouncing and zooming of the bare view. The map tests write
 * one picture per cell, record through callbacks which rows are loaded, and look at the drawn
 * result.
 */
#include "engine/gmap/MapView.h"
#include "tests/support/Finger.h"
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using rt::Vec2;
using namespace test;

CustomedScrollView& scrollView() {
    rt::Node* scene = startScene();
    auto* view = CustomedScrollView::create({600, 600}, 50);
    view->setContentSize({5100, 5100});
    scene->addChild(view);
    return *view;
}

TEST(CustomedScrollView, CapsTheFlingOnOneAxis) {
    CustomedScrollView& view = scrollView();
    view.setMaxSlideDistance({30, 0});
    finger::swipe({500, 500}, {260, 260}, 3);
    // Three moves of 80 points each, of which the first is not applied, leave 160.
    EXPECT_EQ(view.getContentOffset(), Vec2(-160, -160)) << "the first move counts as none";
    runFrames(1);
    // The fling goes on with the last step of 80. It is capped to 30 on x, while a limit of 0
    // leaves y free.
    EXPECT_EQ(view.getContentOffset(), Vec2(-190, -240));
}

TEST(CustomedScrollView, GoesAMarginTooFarAndBouncesBack) {
    CustomedScrollView& view = scrollView();
    // The margin of 50 counts on both sides: 600 - 5100 + 2 * 50 = -4400. The view may be pushed
    // 50 further, so -9000 ends at -4450 and 30 is kept.
    EXPECT_EQ(view.minContainerOffset(), Vec2(-4400, -4400));
    view.setContentOffset({30, -9000});
    EXPECT_EQ(view.getContentOffset(), Vec2(30, -4450));

    view.setContentOffset({0, 0});
    finger::swipe({100, 100}, {400, 400}, 10);
    EXPECT_EQ(view.getContentOffset(), Vec2(50, 50));
    runFor(0.25f);
    EXPECT_GT(view.getContentOffset().x, 10);
    runFor(0.4f);
    EXPECT_LT(rt::length(view.getContentOffset()), 0.01f);

    view.setBounces(false);
    view.setContentOffset({-500, -500}, true);
    runFor(1);
    EXPECT_LT(rt::length(view.getContentOffset()), 0.01f);
}

TEST(CustomedScrollView, IgnoresATremblingFingerAndZoomsAroundAPinch) {
    CustomedScrollView& view = scrollView();
    // A way this short must not move the view at all.
    finger::swipe({100, 100}, {96, 96}, 4);
    EXPECT_EQ(view.getContentOffset(), Vec2(0, 0));

    view.setZoomLimits(1, 4);
    finger::down({200, 300}, 0);
    finger::down({400, 300}, 1);
    finger::move({100, 300}, 0);
    finger::move({500, 300}, 1);
    EXPECT_FLOAT_EQ(view.getZoomScale(), 2);
    // The fingers go from 200 to 400 points apart, so the scale is 2. Content point 300 stays
    // under their middle: 300 - 2 * 300 = -300.
    EXPECT_LT(rt::distance(view.getContentOffset(), {-300, -300}), 0.01f);
}

/// One column of 30 cells, 100 points high, of which four are in view.
class Map : public testing::Test {
protected:
    void SetUp() override {
        for (int number = 1; number <= 30; ++number)
            writePng(rt::format("%d.png", number), 600, 100, number % 2 ? red : green);
        rt::Node* scene = startScene();
        view = MapView::create({400, 400});
        scene->addChild(view);
        // The callbacks must be in place before initMap, which already asks for the first rows.
        view->onCellWillLoad = [this](MapCell* cell, const std::string&) {
            rows.insert(int(cell->getGridPos().y));
        };
        view->onCellLeft = [this](MapCell* cell) { rows.erase(int(cell->getGridPos().y)); };
        view->onAllLoaded = [this] { ++allLoaded; };
    }

    // The map height is given as 0, so the 30 cells alone decide how many rows there are.
    bool init(Vec2 offset) { return view->initMap({600, 0}, {600, 100}, 30, format, offset); }
    // Needs at least one loaded row, as it reads both ends of the set.
    std::pair<int, int> span() const { return {*rows.begin(), *rows.rbegin()}; }

    const std::string format = tempDir() + "%d.png";
    MapView* view = nullptr;
    std::set<int> rows;
    int allLoaded = 0;
};

TEST_F(Map, LoadsRowsNearTheViewAndReleasesFarOnesOnceTheFingerLifts) {
    ASSERT_TRUE(init({0, -1000}));
    EXPECT_EQ(span(), std::pair(8, 15));
    runFor(0.5f);
    EXPECT_EQ(allLoaded, 1);
    const Picture picture = drawScene();
    // Pictures count from 1 and rows from 0, so row 11 shows 12.png, an even number and therefore
    // green.
    EXPECT_EQ(picture.at(50, 50), green) << "row 11, since the margin hides one";
    EXPECT_EQ(picture.litBounds(), rt::Rect(0, 0, 400, 400));

    finger::slide({200, 390}, {200, 30}, 12);
    // A last move without any distance leaves no speed for a fling, so the rows seen after the
    // lift depend on the slide alone.
    finger::move({200, 30});
    EXPECT_EQ(span(), std::pair(8, 18));
    finger::up({200, 30});
    runFrames(2);
    EXPECT_EQ(span(), std::pair(10, 18));
}

TEST_F(Map, HiddenCellsReturn) {
    ASSERT_TRUE(init({0, 0}));
    // In both modes a cell that was scrolled away and comes back must be drawn again.
    for (const auto mode : {MapView::ReleaseMode::UnloadAndHide, MapView::ReleaseMode::Hide}) {
        view->setReleaseMode(mode);
        for (const float y : {-2000, 0}) {
            view->setContentOffset({0, y});
            runFor(0.5f);
        }
        EXPECT_EQ(drawScene().at(50, 50), green);
    }
}

TEST_F(Map, ReportsAllLoadedDespiteCellsThatFailOrLeave) {
    const LogCapture log;
    // 22.png belongs to row 21, which is near the view at an offset of -2000. The jump follows
    // initMap at once, so the first cells leave before a frame has run. Neither may hold back the
    // report or double it.
    std::remove((tempDir() + "22.png").c_str());
    ASSERT_TRUE(init({0, 0}));
    view->setContentOffset({0, -2000});
    allLoaded = 0;
    runFor(0.5f);
    EXPECT_EQ(allLoaded, 1);
    EXPECT_TRUE(log.contains("MapCell.load() failed"));
}

TEST_F(Map, CopesWithOddArguments) {
    EXPECT_FALSE(view->initMap({0, 0}, {600, 100}, 30, format, {0, 0}));

    writeSheet("sheet1", {{"frame", 4, 4, red}});
    const LogCapture log;
    ASSERT_TRUE(view->initMap({1200, 2000}, {600, 100}, 1, tempDir() + "sheet%d.plist", {0, 0}));
    runFor(0.5f);
    EXPECT_EQ(allLoaded, 1);
    EXPECT_TRUE(log.faults.empty());

    // An offset of 0.5 is taken as a share of the map: 0.5 * 2000 = 1000.
    ASSERT_TRUE(view->initMap({600, 2000}, {600, 100}, 20, format, {0, 0.5f}));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -1000));
}

} // namespace
