/*
 * Checks text labels by their measured size and by the pixels they leave in a drawn scene. Fonts
 * differ between machines, so the Label tests compare sizes with each other or allow a few points
 * of slack, while the BitmapLabel test writes its own font file and can demand exact numbers.
 * inkOf and sizeOf do the repeated work: the first draws a label alone and returns the lit area,
 * the second only measures. Coordinates start at the bottom left, with y going up.
 */
#include "runtime/text/Label.h"

#include "runtime/text/BitmapLabel.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

// Reads from right to left, and its letters join.
const std::string arabic = "سلام";

// With its anchor at the lower left corner, the label sits at the scene's origin, so the result is
// in the label's own coordinates. The anchor stays changed afterwards; the caller's reference
// keeps the label alive past remove.
Rect inkOf(const Ref<Node>& label) {
    label->setAnchor({0, 0});
    test::startScene()->addChild(label);
    const Rect ink = test::drawScene().litBounds();
    label->remove();
    return ink;
}

Size sizeOf(const std::string& text, const TextStyle& style) {
    return make<Label>(text, style)->size();
}

} // namespace

TEST(Label, AlignsWithinItsDimensionsWhicheverWayTheTextReads) {
    for (const std::string& text : {std::string("Tide"), arabic}) {
        const auto ink = [&](TextAlign align, VerticalAlign vertical) {
            return inkOf(make<Label>(text, TextStyle{"Arial", 30, {300, 200}, align, vertical})).centre();
        };
        // Left means the left side for Arabic too, not the side where reading begins. In the box
        // of 300 by 200, the top left and bottom right targets mirror each other: 300 - 30 = 270
        // and 200 - 182 = 18.
        EXPECT_LT(distance(ink(TextAlign::Left, VerticalAlign::Top), {30, 182}), 15) << text;
        EXPECT_LT(distance(ink(TextAlign::Centre, VerticalAlign::Centre), {150, 100}), 15) << text;
        EXPECT_LT(distance(ink(TextAlign::Right, VerticalAlign::Bottom), {270, 18}), 15) << text;
    }
}

TEST(Label, WrapsShapesAndFallsBack) {
    const Size line = sizeOf("one two three", {"", 30});
    // A height of 0 leaves the height free. At most one word fits into 100 points, hence three
    // lines, and the label is as wide as asked, not as its longest line.
    const Size wrapped = sizeOf("one two three", {"", 30, {100, 0}});
    EXPECT_EQ(wrapped.width, 100);
    EXPECT_NEAR(wrapped.height, 3 * line.height, 3);

    // A zero-width non-joiner between the letters keeps them in their separate forms, which take
    // more room than the joined word.
    const std::string unjoined = "س\u200cل\u200cا\u200cم";
    EXPECT_LT(sizeOf(arabic, {"Arial", 30}).width, sizeOf(unjoined, {"Arial", 30}).width);
    for (const char* typewriter : {"Consolas", "Courier"})
        EXPECT_EQ(sizeOf("iiii", {typewriter, 30}), sizeOf("MMMM", {typewriter, 30}));
    // The text ends inside a three-byte UTF-8 character, the font does not exist and the size is
    // 0, yet something must still be laid out.
    EXPECT_GT(sizeOf("cut \xe2\x82", {"No Such Font", 0}).width, 0);
}

TEST(Label, ASubstituteSetsTheRoomAndAnOutlineLiesAroundTheInk) {
    // At size 40 the glyphs are drawn at 40 * 0.5 = 20, which is why Courier 20 gives the width,
    // and each line takes 40 * 1.5 = 60. The outline adds 4 on both sides, so two lines are 2 * 60
    // + 8 = 128 high.
    substituteFont("Narrow", {.face = "monospace", .emScale = 0.5f, .lineHeight = 1.5f});
    const Ref label = make<Label>("█\n█", TextStyle{.font = "Narrow", .fontSize = 40, .outline = 4});
    EXPECT_EQ(label->size().width, make<Label>("█", "Courier", 20)->size().width + 8);
    EXPECT_NEAR(label->size().height, 2 * 60 + 8, 2);

    Node* scene = test::startScene();
    Sprite* ground = Sprite::fromFile(test::writePng("white.png", 400, 400));
    for (Node* node : std::initializer_list<Node*>{ground, label}) {
        node->setPosition({200, 200});
        scene->addChild(node);
    }
    label->setColor(test::green);
    const test::Picture picture = test::drawScene();
    EXPECT_EQ(picture.at(200, 230), test::green);
    // Just left of the block lies the outline, and setColor has not turned it green.
    EXPECT_TRUE(test::near(picture.at(192, 230), {51, 51, 51}));
}

TEST(Label, TakesItsColourAndKeepsItsStyleWhenEmptied) {
    const Ref label = make<Label>("█", TextStyle{"Arial", 40, {0, 60}, TextAlign::Right});
    label->setAnchor({0, 1});
    label->setPosition({100, 100});
    label->setColor(test::green);
    test::startScene()->addChild(label);
    EXPECT_EQ(test::drawScene().at(110, 80), test::green);

    label->setText("");
    // An empty label takes no room, but the style and anchor must stay for the next text.
    EXPECT_EQ(label->size(), Size());
    EXPECT_EQ(label->style().dimensions, Size(0, 60));
    EXPECT_EQ(label->anchor(), Vec2(0, 1));
    EXPECT_EQ(test::drawScene().drawCalls, 0);
}

TEST(BitmapLabel, PlacesWrapsAndAlignsItsGlyphs) {
    test::writePng("my page.png", 20, 20);
    const std::string font =
        test::writeFile("a.fnt", "common lineHeight=30 base=20\r\n"
                                 "page id=0 file=\"my page.png\"\r\n"
                                 "char id=32 x=0 y=0 width=0 height=0 xadvance=5\r\n"
                                 "char id=233 x=2 y=2 width=8 height=12 xoffset=1 yoffset=4 xadvance=10\r\n");
    // The font has no '?', so it takes no room: 10 + 10 + 5 + 10 = 35. The last glyph starts at 25
    // + 1 and ends at 34, so the ink is 33 wide; from the top it begins at 30 - 4 = 26 and reaches
    // down to 14.
    Ref label = make<BitmapLabel>("é?é é", font);
    EXPECT_EQ(label->size(), Size(35, 30));
    EXPECT_EQ(inkOf(label), Rect(1, 14, 33, 12));

    label = make<BitmapLabel>("éé é", font);
    // The text needs 35, so it breaks at the space, which then no longer counts: 20 wide, two
    // lines high. Aligned right, the single glyph below fills x 11 to 19 and leaves x 5 dark.
    label->setWrapWidth(30);
    label->setAlign(TextAlign::Right);
    label->setAnchor({0, 0});
    EXPECT_EQ(label->size(), Size(20, 60));
    test::startScene()->addChild(label);
    EXPECT_EQ(test::drawScene().at(15, 20), white);
    EXPECT_EQ(test::drawScene().at(5, 20), black);

    test::LogCapture log;
    label->setFontFile(test::writeFile("cut.fnt", "common lineHeight=30\npage id=0 fi"));
    EXPECT_TRUE(log.contains("cut.fnt"));
    EXPECT_EQ(label->size(), Size());
}
