/*
 * Checks how text becomes glyphs: cutting UTF-8 into characters, placing pictures from a glyph
 * sheet, falling back to a system font, and shaping and ordering Arabic. The fixture writes a
 * small sheet with its description and loads it into a FontLibrary, and show builds a FontNode
 * from that. A node's first child is either the parent of the glyph sprites or a single Label, and
 * isBitmap tells which.
 */
#include "engine/fontfactory/ArabicText.h"
#include "engine/fontfactory/CustomTextFac.h"
#include "engine/fontfactory/FontLibrary.h"
#include "engine/fontfactory/FontNode.h"
#include "runtime/render/FrameCache.h"
#include "runtime/scene/Sprite.h"
#include "runtime/text/Label.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Pixels.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Places = std::vector<std::pair<int, int>>;

/// "f" has a blank and "tight" has none. C is in the sheet but not in the description.
class FontLayout : public testing::Test {
protected:
    // Frames are named by font and character code. The code of the emoji exceeds 31 bits, so the
    // description has it as a negative number: 4294967296 - 2137481232 = 2157486064, the number in
    // the frame's name. Both must lead to the same glyph.
    void SetUp() override {
        test::writeSheet("sheet", {{"f_65.png", 20, 10, test::red},
                                   {"f_66.png", 30, 10, test::green},
                                   {"f_67.png", 20, 10, test::blue},
                                   {"f_32.png", 8, 10, rt::black},
                                   {"f_2157486064.png", 12, 10, rt::white},
                                   {"tight_65.png", 20, 10, test::red}});
        test::writeFile("sheet.json", R"([
            {"fontName": "f", "charSpace": 1, "lineSpace": 4, "charValue":
                {"65": {"ROffset": 2}, "66": {"LOffset": 3}, "32": {}, "-2137481232": {"LOffset": 7}}},
            {"fontName": "tight", "charValue": {"65": {}}}])");
        library->setCharsData(test::tempDir() + "sheet");
    }

    FontNode* show(const std::string& text, int width = 0, char align = 'L', const char* font = "f") {
        return rt::make<FontNode>(library, font, text, width, align, 0, 0);
    }

    // Works only for bitmap nodes, whose first child holds the glyphs. Fractions are cut off
    // towards zero.
    static Places placesOf(FontNode* node) {
        Places places;
        for (rt::Node* glyph : node->children().at(0)->children())
            places.emplace_back(glyph->position().x, glyph->position().y);
        return places;
    }

    std::shared_ptr<FontLibrary> library = std::make_shared<FontLibrary>();
};

TEST(UTF8char, CutsMalformedTextWithoutLosingBytes) {
    // Stray continuation bytes stay together, an impossible byte stands alone and a sequence cut
    // short at the end is kept as it is, so the parts joined again give the input.
    EXPECT_THAT(UTF8char::getUtf8Char("Aé\x80\x80\xFF\xE2\x82"),
                ElementsAre("A", "é", "\x80\x80", "\xFF", "\xE2\x82"));
    // The bytes are packed with the first one lowest: C3 A9 becomes 0xA9C3, which is 43459.
    EXPECT_EQ(UTF8char::getUtf8Code("é"), 43459u);
}

// Offsets are cut from a glyph's width: "AB" takes 20 - 2 + 1 - 3 + 30 = 46, so B starts at -23 +
// 16 = -7. Places are measured from the node's centre. Lines lie 10 + 4 = 14 apart, hence 12 and
// -2 for two of them. Blanks at the start of the text or at a wrap get no glyph, while those
// inside a line do.
TEST_F(FontLayout, PlacesGlyphs) {
    const struct {
        const char* text;
        int width;
        char align;
        rt::Size size;
        Places places;
    } cases[] = {
        {"AB", 0, 'R', {46, 10}, {{-23, 5}, {-7, 5}}},
        {"😀", 0, 'L', {5, 10}, {{-9, 5}}},
        {"C  C", 100, 'L', {100, 10}, {{-50, 5}, {-29, 5}, {-20, 5}, {-11, 5}}},
        {" CC C", 60, 'L', {60, 24}, {{-30, 12}, {-9, 12}, {-30, -2}}},
        {"CC C", 60, 'C', {60, 24}, {{-21, 12}, {0, 12}, {-11, -2}}},
        {"CC C", 60, 'R', {60, 24}, {{-11, 12}, {10, 12}, {10, -2}}},
        // A word that is too wide, and one that fits only without its blank.
        {"C CCC C", 40, 'L', {40, 38}, {{-20, 19}, {-20, 5}, {1, 5}, {22, 5}, {-20, -9}}},
        {"CC C", 44, 'L', {44, 24}, {{-22, 12}, {-1, 12}, {-22, -2}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        FontNode* node = show(each.text, each.width, each.align);
        ASSERT_TRUE(node->isBitmap());
        EXPECT_EQ(node->size(), each.size);
        EXPECT_THAT(placesOf(node), ElementsAreArray(each.places));
    }
}

TEST_F(FontLayout, DrawsFromItsAnchorInOneCallAndFades) {
    rt::Node* scene = test::startScene();
    FontNode* node = show("AB");
    scene->addChild(node);
    node->setPosition({100, 200});
    node->setAnchor({0, 0});
    node->setOpacity(128);

    const test::Picture picture = test::drawScene();
    // With its anchor at 0 the node's lower left corner lies on its position, and the lit area is
    // just the size of "AB".
    EXPECT_EQ(picture.litBounds(), rt::Rect(100, 200, 46, 10));
    EXPECT_TRUE(test::near(picture.at(105, 205), {128, 0, 0}));
    EXPECT_TRUE(test::near(picture.at(140, 205), {0, 128, 0}));
    EXPECT_EQ(picture.drawCalls, 1);
}

// The line break has no glyph in the sheet, and one such character is enough to make the whole
// text a Label, which takes font, size and colour from the format set under the same name.
TEST_F(FontLayout, AMissingGlyphOrBlankSendsTheWholeTextToTheSystemFont) {
    CustomTextFac::getInstance()->setCustomTextFormat("f", "Arial", 21, 0x102030);
    FontNode* node = show("A\nB", 90, 'R');
    auto* label = dynamic_cast<rt::Label*>(node->children().at(0).get());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "A\nB");
    EXPECT_EQ(label->style(), (rt::TextStyle{"Arial", 21, {90, 0}, rt::TextAlign::Right, {}, 2}));
    EXPECT_EQ(node->getColor(), rt::Color::fromHex(0x102030));

    // Only a text with a width can wrap and needs the blank. "tight" has none, so "A" is drawn
    // from the sheet at width 0 but not at 90.
    EXPECT_TRUE(show("A", 0, 'L', "tight")->isBitmap());
    EXPECT_FALSE(show("A", 90, 'L', "tight")->isBitmap());
}

TEST_F(FontLayout, TheSystemFontCanBeReadOnAGroundOfItsOwnColour) {
    // As most of the formats are: white, for texts that are drawn on pale cards.
    CustomTextFac::getInstance()->setCustomTextFormat("f", "Sans", 30, 0xFFFFFF);
    rt::Node* scene = test::startScene();
    auto* ground = rt::Sprite::fromFile(test::writePng("ground.png", 300, 300, rt::white));
    ground->setAnchor({0, 0});
    scene->addChild(ground);
    FontNode* node = show("A\nB");
    node->setPosition({150, 150});
    scene->addChild(node);

    const test::Picture picture = test::drawScene();
    int dark = 0;
    for (int y = 100; y < 200; ++y)
        for (int x = 100; x < 200; ++x) dark += picture.at(x, y).r < 128;
    // White letters on white leave no dark pixel by themselves, so these must come from something
    // drawn along with the letters.
    EXPECT_GT(dark, 20);
}

TEST_F(FontLayout, NothingToDrawAnswersAsEmpty) {
    EXPECT_EQ(show("A")->getOpacity(), 255);
    EXPECT_EQ(show("")->getOpacity(), 32);
    // Every blank is dropped as the start of a line, so this text ends up without glyphs, just
    // like the empty one.
    EXPECT_EQ(show("   ", 90)->getOpacity(), 32);
    EXPECT_EQ(show("   ", 90)->getColor(), rt::black);
}

TEST_F(FontLayout, OutlivesItsLibrary) {
    FontNode* node = show("A");
    // The node does not keep the library alive: the frames leave the cache at once. A text set
    // afterwards is ignored and the old one stays.
    library.reset();
    EXPECT_FALSE(rt::FrameCache::shared().find("f_65.png"));
    node->setText("B");
    EXPECT_EQ(node->getText(), "A");
}

TEST(ArabicText, JoinsLetters) {
    // Letters take their initial, middle or final form by their neighbours. The vowel mark is
    // dropped, lam and alef merge into one sign, and letters that do not join onwards, such as
    // alef or waw, leave the next one in its initial or isolated form.
    EXPECT_EQ(ArabicText::joined("سمكة"), "\uFEB3\uFEE4\uFEDC\uFE94");
    EXPECT_EQ(ArabicText::joined("سَلام 5"), "\uFEB3\uFEFC\uFEE1 5");
    EXPECT_EQ(ArabicText::joined("شيء لا ورد"), "\uFEB7\uFEF2\uFE80 \uFEFB \uFEED\uFEAD\uFEA9");
}

// The line is turned round as a whole, but runs of digits or Latin words keep their inner order,
// with the signs that belong to them: "50%." becomes ".50%", where only the full stop changes
// sides.
TEST(ArabicText, ReversesAllButNumbersAndLatinWords) {
    const auto visual = [](const char* text) {
        const UTF8char::Characters line = ArabicText::inVisualOrder(UTF8char::getUtf8Char(text));
        return std::accumulate(line.begin(), line.end(), std::string());
    };
    // Escapes, because an editor would reorder the letters once more.
    EXPECT_EQ(visual("\u0627\u0628 120!"), "!120 \u0628\u0627");
    EXPECT_EQ(visual("\u0627 Ana Sol: +5"), "Ana Sol: +5 \u0627");
    EXPECT_EQ(visual("\u0627 (3/10) 00:30 50%."), ".50% 00:30 (3/10) \u0627");
}

} // namespace
