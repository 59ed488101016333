// The celebrations of friends beaten and passed: whose photo stands where, and what the caption says.

#include "engine/fontfactory/FontNode.h"
#include "engine/social/Social.h"
#include "game/components/selectlanguage/SelectLanguageHelper.h"
#include "game/components/settlement/BeatFriendPanel.h"
#include "game/components/settlement/PassFriendPanel.h"
#include "runtime/armature/Armature.h"
#include "runtime/render/FrameCache.h"
#include "runtime/scene/Sprite.h"
#include "tests/support/Game.h"

#include <gtest/gtest.h>

namespace {

using Ids = FriendProgressPanel::Ids;

// Each friend's id doubles as the name, so a case can list ids and expect the same words in the
// caption.
struct FriendProgress : testing::Test {
    FriendProgress() {
        test::bootGame();
        // The friends go straight into the shared list, which getFriends() hands out as const, so
        // no login is needed.
        auto& friends = const_cast<Social::Users&>(Social::shared()->getFriends());
        for (const char* name : {"Ann", "Bo", "Cy", "Di", "Ed"})
            friends.emplace_back().set("id", name).set("name", name);
    }

    // Walks the tree depth first and stops at a FontNode, so nothing beneath one is added a second
    // time. A tree without text gives "".
    static std::string textOn(const rt::Node& root) {
        if (const auto* drawn = dynamic_cast<const FontNode*>(&root)) return drawn->getText();
        std::string text;
        for (const rt::Node* child : root.children()) text += textOn(*child);
        return text;
    }
    static std::string textOf(rt::Node& panel, const char* label) { return textOn(*panel.find(label)); }

    /// What each friend's place shows, from the middle one: "photo", "empty" or "hidden".
    static std::vector<std::string> places(rt::Node& panel) {
        // Hidden is tested before the picture, because a hidden place may still hold one. Whatever
        // is not the empty frame counts as "photo", so the answer does not tell whose photo it is.
        const rt::SpriteFrame* empty = rt::FrameCache::shared().find("graphResources/empty.png");
        const auto* armature = panel.find<rt::Armature>("quanbingdonghua2");
        std::vector<std::string> shown;
        for (const char* name : {"04", "03", "02"}) {
            const rt::Bone* bone = armature->bone(name);
            const auto* picture = dynamic_cast<const rt::Sprite*>(bone->display(0));
            shown.emplace_back(!bone->isVisible()                     ? "hidden"
                               : picture && picture->frame() == empty ? "empty"
                                                                      : "photo");
        }
        return shown;
    }

    // The language arrives through a callback, so frames are run until it has been called; a text
    // read earlier could still be in the old language.
    static void speak(SelectLanguageHelper::Type language) {
        bool done = false;
        SelectLanguageHelper::getInstance()->setLanguage(language, [&] { done = true; });
        ASSERT_TRUE(test::runUntil([&] { return done; }));
    }
};

// With nobody beaten the middle place is hidden while the side ones stay empty. Up to three
// friends are all named; with five, the first is named and the rest counted, 5 - 1 = 4, though
// three photos still show.
TEST_F(FriendProgress, TheBeatenFriendsStandInTheirPlacesAndAreNamed) {
    const struct {
        Ids beaten;
        std::vector<std::string> places;
        std::string caption;
    } cases[] = {
        {{}, {"hidden", "empty", "empty"}, ""},
        {{"Ann"}, {"photo", "empty", "empty"}, "You beat Ann!"},
        {{"Ann", "Bo"}, {"photo", "photo", "empty"}, "You beat Ann and Bo!"},
        {{"Ann", "Bo", "Cy"}, {"photo", "photo", "photo"}, "You beat Ann, Bo and Cy!"},
        {{"Ann", "Bo", "Cy", "Di", "Ed"}, {"photo", "photo", "photo"}, "You beat Ann and 4 more friends!"},
    };
    for (const auto& [beaten, expected, caption] : cases) {
        const rt::Ref panel = BeatFriendPanel::create();
        ASSERT_TRUE(panel);
        panel->setBeatedFriend(beaten);
        EXPECT_EQ(places(*panel), expected) << beaten.size();
        EXPECT_EQ(textOf(*panel, "content_lbf"), caption);
    }
}

// The name comes from the head of the list, not from the alphabet: Bo, Ann, Cy gives Bo and 3 - 1
// = 2 more.
TEST_F(FriendProgress, ThePassedFriendsAreCountedAfterTheFirst) {
    const struct {
        Ids passed;
        std::string caption;
    } cases[] = {{{"Ann"}, "You overtook Ann!"}, {{"Bo", "Ann", "Cy"}, "You overtook Bo and 2 more!"}};
    for (const auto& [passed, caption] : cases) {
        const rt::Ref panel = PassFriendPanel::create();
        ASSERT_TRUE(panel);
        panel->setPassFriendList(passed);
        EXPECT_EQ(textOf(*panel, "content_lbf"), caption);
    }
}

// Both panels get their level before the language changes, so "Nivel 7" can only come from a label
// that is rewritten while it exists.
TEST_F(FriendProgress, OnlyTheBeatenMissionFollowsTheLanguage) {
    const rt::Ref beat = BeatFriendPanel::create();
    const rt::Ref pass = PassFriendPanel::create();
    beat->setMission(7);
    pass->setMissionId(7);
    speak(SelectLanguageHelper::Type::Spanish);
    EXPECT_EQ(textOf(*beat, "level_lbf"), "Nivel 7");
    EXPECT_EQ(textOf(*pass, "level_lbf"), "Level 7");
}

} // namespace
