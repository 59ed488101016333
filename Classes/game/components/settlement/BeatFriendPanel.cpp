/*
 * Fills the shared celebration panel for friends whose score was beaten: up to three photos and
 * names, and a text chosen by their number. The base class builds the scene in init, which must
 * succeed before setBeatedFriend touches the armature.
 */
#include "game/components/settlement/BeatFriendPanel.h"

#include "engine/social/Social.h"
#include "engine/util/ImageUtil.h"
#include "runtime/armature/Armature.h"
#include "runtime/scene/Sprite.h"

namespace {

// The order matters: the first id goes to the first bone, which is the middle one, and its name to
// "name1".
constexpr const char* friendBones[] = {"04", "03", "02"};
constexpr std::size_t namedFriends = std::size(friendBones);

} // namespace

bool BeatFriendPanel::init() {
    playArrowSoundSoon();
    return initWithContent({.layout = "beatFriend.json",
                            .armatureFile = "uianimation/beatingFriends1/quanbingdonghua2.ExportJson",
                            .armatureName = "quanbingdonghua2",
                            .bubbles = "partical/passfriend_001.plist",
                            .bubblePosition = {120, -220},
                            .titleKey = "BeatFriend_title",
                            .shareKey = "Beating_friends_BUTTON",
                            .rankKey = "PassBeat_rank",
                            .initialLevelText = "level 1"});
}

void BeatFriendPanel::setBeatedFriend(const Ids& ids, const std::string&) {
    Replacements values;
    for (std::size_t i = 0; i < namedFriends; ++i) {
        if (i < ids.size()) {
            showPhoto(friendBones[i], ids[i]);
            values["name" + std::to_string(i + 1)] = Social::shared()->getFriend(ids[i]).getName();
        } else {
            // A slot without a friend gets the empty picture in place of whatever the armature
            // shows there by itself.
            ImageUtil::changeDisplay(armature->bone(friendBones[i]), 0,
                                     rt::Sprite::fromFrameName("graphResources/empty.png"), false);
        }
    }

    // With nobody beaten, not even the empty frame stands in the middle.
    if (rt::Bone* middle = armature->bone(friendBones[0])) middle->setVisible(!ids.empty());

    if (ids.empty()) {
        setText("content_lbf", FontType::FONT_OUTLINE_BLUE, "");
        return;
    }
    // One to three friends have a text each, such as BeatFriend_text2 with name1 and name2. Five
    // friends use plain BeatFriend_text, where num is 4, the friends besides the first.
    std::string key = "BeatFriend_text";
    if (ids.size() <= namedFriends)
        key += std::to_string(ids.size());
    else
        values["num"] = std::to_string(ids.size() - 1);
    setKey("content_lbf", FontType::FONT_OUTLINE_BLUE, key, std::move(values));
}

void BeatFriendPanel::setMission(int mission) {
    setKey("level_lbf", FontType::FONT_WHITE, "BeatFriend_level", {{"size", std::to_string(mission)}});
}

void BeatFriendPanel::startExit() {
    // onEnter doubled the speed; the exit movement is to run at the normal one.
    armature->animation().setSpeedScale(1);
    FriendProgressPanel::startExit();
}
