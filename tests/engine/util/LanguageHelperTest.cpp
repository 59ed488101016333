/*
 * Checks that initTextWithKey() gives both kinds of label the same text, but returns true and sets
 * a wrap width for the bitmap label alone.
 */
#include "engine/util/LanguageHelper.h"

#include "runtime/text/BitmapLabel.h"
#include "runtime/ui/Label.h"
#include "tests/support/Game.h"

#include <gtest/gtest.h>

namespace {

TEST(LanguageHelper, WrapsOnlyABitmapLabelAndOnlyToARealWidth) {
    test::createApp();
    auto* bitmap = rt::make<rt::BitmapLabel>();
    // 200 must come first: the 1 after it is too narrow to be used and has to leave it in place.
    for (const float width : {200, 1})
        EXPECT_TRUE(LanguageHelper::initTextWithKey(bitmap, "Game_title", width, rt::TextAlign::Right));
    EXPECT_EQ(bitmap->wrapWidth(), 200);

    auto* widget = rt::make<rt::ui::Label>();
    EXPECT_FALSE(LanguageHelper::initTextWithKey(widget, "Game_title", 200, rt::TextAlign::Right));
    EXPECT_NE(widget->text(), "");
    EXPECT_EQ(widget->text(), bitmap->text());
}

} // namespace
