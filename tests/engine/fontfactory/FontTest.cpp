/*
 * Tests Font objects, which draw the text of a label through a font node, inside the booted game.
 * They have to follow language switches, width limits, dropped glyph sheets and calls from Lua.
 * Labels made by addLabel are held by the fixture, and a Font lasts no longer than its label.
 */
#include "engine/fontfactory/Font.h"

#include "engine/app/Language.h"
#include "game/components/selectlanguage/SelectLanguageHelper.h"
#include "game/main/MainApplication.h"
#include "runtime/script/Function.h"
#include "runtime/text/Label.h"
#include "runtime/ui/Label.h"
#include "tests/support/Game.h"

#include <gtest/gtest.h>

namespace {

using Tongue = SelectLanguageHelper::Type;

class FontTest : public testing::Test {
protected:
    // The switch is finished only when its callback runs, so frames are run until then. A failed
    // assertion here leaves just this function, and the calling test goes on.
    static void speak(Tongue language) {
        bool done = false;
        SelectLanguageHelper::getInstance()->setLanguage(language, [&] { done = true; });
        ASSERT_TRUE(test::runUntil([&] { return done; }));
    }

    rt::ui::Label* addLabel(const std::string& text = {}) {
        labels.emplace_back(rt::make<rt::ui::Label>(text));
        return labels.back();
    }

    // Needs a font node drawn from a sheet, whose first child holds the glyphs.
    static float leftOfFirstGlyph(const Font& font) {
        return font.getFontNode()->children().at(0)->children().at(0)->position().x;
    }

    MainApplication& app = test::bootGame();
    std::vector<rt::Ref<rt::ui::Label>> labels;
};

TEST_F(FontTest, LiveTextsFollowTheLanguage) {
    Font* keyed = Font::createWithLanguageKey(addLabel(), FacFont::FONT_BUTTON, "Exit_ok");
    rt::ui::Label* sided = addLabel("own");
    sided->setArea({400, 0});
    sided->textNode()->setAlign(rt::TextAlign::Left);
    Font* mirrored = Font::create(sided, {.type = FacFont::FONT_BLUE});
    // The Font takes over the text and empties the label, or it would be drawn twice.
    EXPECT_EQ(sided->text(), "");
    // In an area 400 wide the left edge lies at -200 from the centre.
    EXPECT_LT(leftOfFirstGlyph(*mirrored), -150);

    // Nothing holds this label, so it is gone after a frame and its Font with it.
    const rt::Weak<Font> dropped = Font::createWithText(rt::make<rt::Label>(), FacFont::FONT_BLUE, "gone");
    test::runFrames(1);
    EXPECT_FALSE(dropped);

    speak(Tongue::Arabic);
    EXPECT_EQ(keyed->getFontNode()->getText(), "خروج");
    EXPECT_EQ(mirrored->getFontNode()->getText(), "own");
    // Arabic swaps left for right even for a text that is not translated.
    EXPECT_GT(leftOfFirstGlyph(*mirrored), 100);
    // The rebuilt node replaces the old one instead of joining it.
    EXPECT_EQ(sided->children().size(), 1u);
}

TEST_F(FontTest, TheSheetsHaveAGlyphForEveryTextOfEveryLanguage) {
    for (const Tongue language : {Tongue::Spanish, Tongue::Arabic, Tongue::English}) {
        speak(language);
        const auto texts = app.getLanguage()->getAllValue();
        ASSERT_FALSE(texts.empty());
        // One missing glyph turns a text over to the system font, so isBitmap answers for all its
        // characters. The width makes the font need a blank too.
        for (const auto& [key, text] : texts)
            EXPECT_TRUE(
                FacFont::getInstance()->getFontsBmp(FacFont::FONT_BLUE, text, 400, 'C', 0, 0)->isBitmap())
                << key;
    }
}

TEST_F(FontTest, ShrinksToItsMaximumWidth) {
    Font* font = Font::createWithText(addLabel(), FacFont::FONT_NUMBER_WHITE, "1");
    font->setMaxWidth(100);
    // The limit only shrinks: a text that fits keeps its scale of 1.
    EXPECT_EQ(font->getFontNode()->scale().x, 1);
    font->setText("1234567890");
    EXPECT_FLOAT_EQ(font->getBoundingBox().width, 100);
    // A limit of 0 means none, and the text returns to its natural width.
    font->setMaxWidth(0);
    EXPECT_GT(font->getBoundingBox().width, 200);
}

TEST_F(FontTest, ComesBackAfterTheSheetsWereDropped) {
    Font* font = Font::createWithText(addLabel(), FacFont::FONT_NUMBER_BLUE, "1");
    // The text set while no sheets are loaded must be remembered. The sheets have to be loaded
    // again before onChangeLanguage rebuilds the living fonts from them.
    FacFont::getInstance()->deleteFonts();
    font->setText("22");
    FacFont::getInstance()->setLanguage("enUS");
    Font::onChangeLanguage();
    EXPECT_EQ(font->getFontNode()->getText(), "22");
    EXPECT_TRUE(font->getFontNode()->isBitmap());
}

TEST_F(FontTest, ScriptsMakeFonts) {
    lua_State* L = rt::script::state();
    ASSERT_TRUE(rt::script::compile(L, R"(
        local var = FontVar()
        var.type, var.maxWidth = FacFont.FONT_BUTTON, 50
        assert(FontVar:new().align == "S" and FacFont.FONT_NUMBER_SCROE == 2)
        local font = Font:create(..., var)
        font:setText("plain")
        font:setText(function() return "from a getter" end)
        return font)",
                                    "test"));
    // The compiled chunk lies on top of the stack, and the label becomes its "..." argument. A
    // script error, such as a failed assert, yields no value and so a null pointer.
    Font* font = rt::script::Function(L, -1).call<Font*>(addLabel()).value_or(nullptr);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->getFontNode()->getText(), "from a getter");
    EXPECT_FLOAT_EQ(font->getBoundingBox().width, 50);
}

} // namespace
