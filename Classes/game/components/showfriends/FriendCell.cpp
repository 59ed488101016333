/*
 * Fills a friend's row with photo, name and an icon that tells whether the friend has the app, and
 * swaps tick and plus.
 */
#include "game/components/showfriends/FriendCell.h"

#include "engine/social/Social.h"
#include "runtime/core/Log.h"

namespace {

constexpr float nameWidth = 250;

} // namespace

bool FriendCell::init() {
    if (!initWithLayout("friendCell.ExportJson", "bg_img_0")) return false;
    // A missing tick or plus picture is reported, but does not fail the cell.
    RT_ASSERT(optionalWidget("gou_img"), "FriendCell:gou_img read failed");
    RT_ASSERT(optionalWidget("plus_img"), "FriendCell:plus_img read failed");
    setKey("plus_lbf", FontType::FONT_OUTLINE_BLUE, "friendcell_select");
    setSelected(false);
    return true;
}

// Leaves the tick alone, so FriendList::fillCell sets that as well.
void FriendCell::setId(const std::string& id) {
    const Partner::User& person = Social::shared()->getFriend(id);
    showPhoto("photo_img", id);
    setImage("icon_img",
             person.hasTheApp() ? "graphResources/mailIconHeart.png" : "graphResources/invitationsmall.png");
    setText("name_lbf", FontType::FONT_OUTLINE_BLUE, person.getName(), nameWidth);
}

void FriendCell::setSelected(bool ticked) {
    selected = ticked;
    setShown("gou_img", ticked);
    setShown("plus_img", !ticked);
}
