/*
 * Checks the frame round a board in two ways: the outlines traced from a mask of cells are
 * compared as plain points, and the finished frame is drawn from four flat-coloured pictures, so
 * that the colour of a pixel tells which picture covers it.
 */
#include "game/grid/BackBoxBorder.h"

#include "game/grid/SurroundAnime.h"
#include "runtime/assets/Files.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

TEST(SurroundAnime, TracesClosedOutlines) {
    // Points are cell corners as {col, row}. Outer outlines run clockwise and that of a hole runs
    // the other way; cells that touch only at a corner share one outline, which passes that corner
    // twice.
    const std::pair<BackBoxBorder::Mask, std::vector<SurroundAnime::Orbit>> cases[] = {
        {{}, {}},
        {{{1, 1}}, {{{0, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}}}},
        {{{1, 1}, {0, 1}}, {{{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}, {0, 0}}}},
        {{{1, 0}, {0, 1}}, {{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}, {0, 0}}}},
        {{{0, 1}, {1, 0}}, {{{0, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 1}}}},
        {{{1, 1, 1}, {1, 0, 1}, {1, 1, 1}},
         {{{0, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 0}}, {{1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}}}},
    };
    for (const auto& [mask, orbits] : cases) EXPECT_EQ(SurroundAnime::generateOrbit(mask), orbits);
}

TEST(BackBoxBorder, FollowsTheCellsInOneBatch) {
    constexpr rt::Color dark{60, 60, 60};
    rt::Node* scene = test::startScene();
    rt::files::setPackageRoot(test::tempDir());
    test::writeSheet("tile/tile", {{"tile/outside.png", 150, 150, test::red},
                                   {"tile/inside.png", 150, 150, test::blue},
                                   {"tile/brick1.png", 96, 96, rt::white},
                                   {"tile/brick2.png", 96, 96, dark}});
    BackBoxBorder* frame = BackBoxBorder::create(150, 150, 96, 96, "tile", "tile", 512, false);
    scene->addChild(frame);
    frame->refresh({{1, 1, 0}, {0, 1, 0}, {0, 0, 1}});

    const test::Picture picture = test::drawScene();
    // Pictures of 150 overhang a cell of 96 by 27 on each side. Hence the left edge at 27, the top
    // at 27 + 3 * 96 = 315, as y counts upwards, and the bounds of 3 * 96 + 2 * 27 = 342.
    const auto at = [&](float col, float row) { return picture.at(27 + col * 96, 315 - row * 96); };
    EXPECT_EQ(picture.litBounds(), rt::Rect(0, 0, 342, 342));
    EXPECT_EQ(picture.drawCalls, 1);
    EXPECT_EQ(at(0.5f, 0.5f), rt::white);
    EXPECT_EQ(at(1.5f, 0.5f), dark);
    EXPECT_EQ(at(1, 0.5f + 1 / 48.f), dark);
    EXPECT_EQ(at(0.5f, 1.5f), rt::black);
    EXPECT_EQ(at(1, 1), test::blue);
    EXPECT_EQ(at(2, 2), test::blue);
    for (float along = -0.25f; along < 1.7f; along += 0.01f) {
        ASSERT_EQ(at(along, 0), test::red) << along;
        ASSERT_EQ(at(2, along), test::red) << along;
    }

    frame->runFadeAction(0.5f, false);
    test::runFor(0.6f);
    EXPECT_EQ(test::drawScene().litBounds().width, 0);
}
