/*
 * Checks that initText() chooses by the characters of the text: ASCII is cut and set on the bitmap
 * label itself, while other text arrives uncut in an rt::Label, as a child of the bitmap label or
 * as the bone's display.
 */
#include "engine/util/ChineseHelper.h"

#include "runtime/armature/Bone.h"
#include "runtime/text/BitmapLabel.h"
#include "runtime/text/Label.h"

#include <gtest/gtest.h>

namespace {

TEST(ChineseHelper, CutsAsciiAndGivesAnyOtherTextWholeToASystemFont) {
    auto* label = rt::make<rt::BitmapLabel>();
    // The limit of 20 is no letter count: twelve letters come out as seven and three dots. A
    // maxLength of 0 cuts nothing.
    ChineseHelper::initText("abcdefghijkl", label, 20);
    EXPECT_EQ(label->text(), "abcdefg...");
    ChineseHelper::initText({.text = "no limit", .maxLength = 0}, label);
    EXPECT_EQ(label->text(), "no limit");

    ChineseHelper::initText("abcdefghijklé", label, 20);
    EXPECT_EQ(label->text(), "");
    ASSERT_EQ(label->children().size(), 1u);
    EXPECT_EQ(dynamic_cast<rt::Label&>(*label->children().front()).text(), "abcdefghijklé");
}

TEST(ChineseHelper, ReplacesABonesDisplay) {
    auto* bone = rt::make<rt::Bone>("name");
    ChineseHelper::initText("Zoë", bone, "", 20);
    EXPECT_EQ(dynamic_cast<rt::Label&>(*bone->display(0)).text(), "Zoë");
    ChineseHelper::initText("abcdefghijkl", bone, "", 20);
    EXPECT_EQ(dynamic_cast<rt::BitmapLabel&>(*bone->display(0)).text(), "abcdefg...");
}

} // namespace
