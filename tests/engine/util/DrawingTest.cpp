/*
 * Draws nine-piece sprites, cell frames and greyed nodes, then compares pixels, bounds and sprite
 * positions with computed values. Each test starts its own scene and writes its own small
 * textures. draw() swaps the scene's children for the sprites under test before it renders, so two
 * pictures taken in one test don't mix.
 */
#include "engine/util/DrawFrameHelper.h"
#include "engine/util/GrayHelper.h"
#include "engine/util/Grid9.h"
#include "runtime/assets/Files.h"
#include "runtime/render/FrameCache.h"
#include "runtime/scene/Sprite.h"
#include "runtime/ui/Image.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

namespace {

rt::Color colorOfPiece(int col, int row) {
    return {std::uint8_t(60 + 90 * col), std::uint8_t(60 + 90 * row), 0};
}

test::Picture draw(const std::vector<rt::Sprite*>& sprites, rt::Node* scene) {
    scene->removeChildren();
    for (rt::Sprite* sprite : sprites) scene->addChild(sprite);
    return test::drawScene();
}

} // namespace

TEST(Grid9, KeepsUnevenCornersAndStretchesTheRest) {
    rt::Node* scene = test::startScene();
    // Columns of 10, 20 and 30 and rows of 16, 8 and 12, away from the texture's corner.
    const std::string file = test::writePng("nine.png", 70, 50, [](int x, int y) {
        // The frame starts at (5, 7), so columns change at 5 + 10 = 15 and 15 + 20 = 35, rows at 7
        // + 16 = 23 and 23 + 8 = 31. The unequal sizes expose swapped insets.
        return test::Texel{colorOfPiece((x >= 15) + (x >= 35), (y >= 23) + (y >= 31))};
    });
    const auto* frame =
        rt::make<rt::SpriteFrame>(rt::FrameCache::wholeFile(file)->texture(), rt::Rect{5, 7, 60, 36});

    // The insets are left, top, right and bottom. The target's y is its top edge while y grows
    // upwards, so 300 with a height of 100 lights 200 to 300.
    const auto picture =
        draw(EngineUtil::grid9ScaleSprite(frame, {10, 16, 30, 12}, {100, 300, 200, 100}), scene);
    EXPECT_EQ(picture.litBounds(), rt::Rect(100, 200, 200, 100));
    // Samples lie close to the inner borders: the left column stays 10 wide and ends at 110, the
    // right one stays 30 and starts at 270. (col + 1) / 2 turns samples 0 to 3 into pieces 0, 1, 1
    // and 2.
    const float xs[] = {108, 116, 264, 271};
    const float ys[] = {285, 278, 218, 210};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row)
            EXPECT_PRED3(test::near, picture.at(xs[col], ys[row]), colorOfPiece((col + 1) / 2, (row + 1) / 2),
                         3);

    // Here the insets are the middle piece's own rectangle, and the next argument says where that
    // piece must lie in the target: x 250 to 280 and y 250 to 280. So (265, 265) is its centre,
    // and (200, 230), to the left and below, shows the bottom left piece.
    const auto hole = draw(EngineUtil::grid9ScaleSprite(frame->texture(), frame->rect(), {10, 16, 20, 8},
                                                        {150, 20, 30, 30}, {100, 300, 200, 100}),
                           scene);
    EXPECT_EQ(hole.at(265, 265), colorOfPiece(1, 1));
    EXPECT_EQ(hole.at(200, 230), colorOfPiece(0, 2));
}

TEST(DrawFrame, BordersExactlyTheOutsideOfEveryShape) {
    constexpr int cellWidth = 20, cellHeight = 24, half = 4;
    rt::Node* scene = test::startScene();
    const rt::Ref frame = rt::FrameCache::wholeFile(test::writePng("frame.png", 28, 32, test::red));
    // The fill is half transparent, so a frame piece straying under a cell would redden it.
    const rt::Ref fill =
        rt::FrameCache::wholeFile(test::writePng("fill.png", cellWidth, cellHeight, test::green, 128));

    // A hole, inner corners, straight runs, and contacts along both diagonals.
    const DrawFrameHelper::Cells cells = {{1, 1, 1, 0, 1}, {1, 0, 1, 1, 0}, {1, 1, 1, 0, 1}, {0, 1, 0, 0, 1}};
    // Integer division rounds towards zero, so -3 / 20 is cell 0; the sign tests keep points
    // outside the grid from counting as its first row or column.
    const auto isSet = [&](int x, int y) {
        return x >= 0 && y >= 0 && x / cellWidth < 5 && y / cellHeight < 4 &&
               cells[y / cellHeight][x / cellWidth];
    };
    rt::Rect area;
    const auto picture = draw(EngineUtil::createDrawFrame(area, cells, frame, fill, true), scene);
    ASSERT_EQ(area, rt::Rect(0, 0, 108, 104));
    for (int y = -half; y < 4 * cellHeight + half; ++y) {
        for (int x = -half; x < 5 * cellWidth + half; ++x) {
            // A pixel outside the cells is border if a set cell lies within 4 pixels. The four
            // diagonal offsets are enough because a cell is larger than the 8 pixels between them.
            const bool isNear = isSet(x - half, y - half) || isSet(x + half, y - half) ||
                                isSet(x - half, y + half) || isSet(x + half, y + half);
            const rt::Color expected = isSet(x, y) ? rt::Color{0, 128, 0} : isNear ? test::red : rt::black;
            // Rows count down from the top and the picture counts up from the bottom, so row -4 is
            // read at 103.
            ASSERT_PRED3(test::near, picture.at(rt::Vec2(x + half, 103 - half - y)), expected, 3)
                << x << "," << y;
        }
    }
}

TEST(DrawFrame, TreatsTheOuterRingAsContextUnlessWhole) {
    rt::Node* scene = test::startScene();
    auto* frame = rt::FrameCache::wholeFile(test::writePng("frame.png", 28, 28, test::red));
    auto* fill = rt::FrameCache::wholeFile(test::writePng("fill.png", 20, 20, test::green));
    EXPECT_TRUE(EngineUtil::createDrawFrame({}, frame, fill, false).empty());

    rt::Rect area;
    const DrawFrameHelper::Cells cells = {{1, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 1, 1}};
    const auto picture = draw(EngineUtil::createDrawFrame(area, cells, frame, fill, false), scene);
    // Only the two inner cells are covered, 40 by 20, behind a border of 4 and a ring cell of 20:
    // 4 + 20 = 24.
    EXPECT_EQ(area, rt::Rect(24, 24, 40, 20));
    EXPECT_EQ(picture.litBounds(), area);
    // The ring still shapes the border: the empty inner cell is red beside its set neighbour,
    // though that neighbour isn't drawn, and black in the middle.
    EXPECT_EQ(picture.at(25, 34), test::red);
    EXPECT_EQ(picture.at(34, 34), rt::black);
    EXPECT_EQ(picture.at(54, 34), test::green);
}

TEST(DrawFrame, SetsTheCellsInByHalfAnUnroundedBorder) {
    test::startScene();
    const std::string file = test::writePng("frame.png", 28, 28, test::red);
    auto* frame =
        rt::make<rt::SpriteFrame>(rt::FrameCache::wholeFile(file)->texture(), rt::Rect{0, 0, 27.5, 27.5});
    auto* fill = rt::FrameCache::wholeFile(test::writePng("fill.png", 20, 20, test::green));

    // Per cell: three edges and two corners of three quarters; then the two backgrounds.
    const auto sprites = EngineUtil::createDrawFrame({{true, true}}, frame, fill, true);
    ASSERT_EQ(sprites.size(), 20u);
    // The border is (27.5 - 20) / 2 = 3.75 and isn't rounded, so the backgrounds start at x 3.75
    // and 3.75 + 20 = 23.75.
    EXPECT_EQ(sprites[18]->position(), rt::Vec2(3.75f, 23.25f));
    EXPECT_EQ(sprites[19]->position(), rt::Vec2(23.75f, 23.25f));
    // The left cell's top runs on into the right cell's, and so reaches half the border short of its cell.
    EXPECT_EQ(sprites[0]->position(), rt::Vec2(6, 27));
    EXPECT_FLOAT_EQ(sprites[0]->scale().x, (20 - 3.75f) / 13);
}

TEST(GrayHelper, GreysASubtreeAndBringsItsColoursBack) {
    rt::Node* scene = test::startScene();
    rt::files::setPackageRoot(test::sourceDir() + "content/files");
    auto* button = rt::make<rt::ui::Image>(test::writePng("red.png", 20, 20, test::red));
    button->setPosition({50, 50});
    auto* badge = rt::Sprite::fromFile(test::writePng("green.png", 20, 20, test::green, 128));
    badge->setX(50);
    button->addChild(badge);
    scene->addChild(button);
    struct Decoration : rt::Object {};
    button->attachments().set(rt::make<Decoration>());

    // The button is greyed twice, yet the single resume below must bring back its full red.
    GrayHelper::setGray(button);
    GrayHelper::setGrayWithChildren(button);
    const auto grey = test::drawScene();
    // Red weighs 0.299 in the grey, and 255 * 0.299 is 76, or 0x4c. Green weighs 0.587, and at
    // half opacity over black gives 75, or 0x4b.
    EXPECT_PRED3(test::near, grey.at(50, 50), rt::Color::fromHex(0x4c4c4c), 2);
    EXPECT_PRED3(test::near, grey.at(100, 50), rt::Color::fromHex(0x4b4b4b), 2);

    GrayHelper::resumeWithChildren(button);
    const auto coloured = test::drawScene();
    EXPECT_EQ(coloured.at(50, 50), test::red);
    EXPECT_PRED3(test::near, coloured.at(100, 50), rt::Color::fromHex(0x008000), 2);
    EXPECT_TRUE(button->attachments().get<Decoration>());
}
