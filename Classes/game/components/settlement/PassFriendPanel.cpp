/*
 * Fills the shared celebration panel for friends passed on the map, showing the photo and name of
 * the first and only the number of the others. Its creator sets list, rank and mission after init;
 * the entrance adds the arrow sound.
 */
#include "game/components/settlement/PassFriendPanel.h"

#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "engine/social/Social.h"

bool PassFriendPanel::init() {
    return initWithContent({.layout = "passFriend.json",
                            .armatureFile = "uianimation/passFriend/quanbingdonghua.ExportJson",
                            .armatureName = "quanbingdonghua",
                            .bubbles = "partical/passfriend_002.plist",
                            .bubblePosition = {100, -200},
                            .titleKey = "PassFriend_title",
                            .shareKey = "PassFriend_friends_BUTTON",
                            .rankKey = "Pass_rank",
                            .initialLevelText = "Level 1"});
}

void PassFriendPanel::onEnter() {
    FriendProgressPanel::onEnter();
    // Asked for on entering rather than in init, so its delay counts from when the panel appears
    // and not from when it was queued.
    playArrowSoundSoon();
}

void PassFriendPanel::setPassFriendList(const Ids& ids) {
    if (ids.empty()) return;
    showPhoto("02", ids.front());
    // One friend gets PassFriend_text1. With four, PassFriend_text names the first and num is 3.
    setKey("content_lbf", FontType::FONT_OUTLINE_BLUE,
           ids.size() == 1 ? "PassFriend_text1" : "PassFriend_text",
           {{"name1", Social::shared()->getFriend(ids.front()).getName()},
            {"num", std::to_string(ids.size() - 1)}});
}

void PassFriendPanel::setMissionId(int mission) {
    setText("level_lbf", FontType::FONT_WHITE,
            Application::shared()->getLanguage()->getReplacedValue("PassFriend_level",
                                                                   {{"size", std::to_string(mission)}}));
}
