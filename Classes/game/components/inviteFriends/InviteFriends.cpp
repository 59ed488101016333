/*
 * Draws four cells and passes the player's choices on through three callbacks. It keeps no record
 * of which friend is in which cell: outside, a cell is known by its name, such as "cell2", and the
 * owner matches that to a friend. `addCell` and `hideCell` both start from `resetCell`, so a cell
 * can be filled again and again. Ticks from a single box and from select-all both reach
 * `onTouchSelectFriend`.
 */
#include "game/components/inviteFriends/InviteFriends.h"

#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "engine/util/FriendPicCache.h"
#include "engine/util/GrayHelper.h"
#include "engine/util/ImageUtil.h"
#include "engine/util/SoundHelper.h"
#include "runtime/core/Log.h"
#include "runtime/scene/Sprite.h"
#include "runtime/ui/CheckBox.h"

namespace {

constexpr float noteScale = 0.6f;
constexpr float nameWidth = 200;

void bindCheckBox(rt::ui::CheckBox* box, std::function<void(bool ticked)> handler) {
    // A box missing from the layout is passed over.
    if (!box) return;
    box->onToggle = [handler = std::move(handler)](bool ticked) {
        SoundHelper::getInstance()->playEffect(LayoutView::clickSound);
        handler(ticked);
    };
}

} // namespace

bool InviteFriends::init() {
    if (!RT_ASSERT(initWithLayout("inviteFriends.ExportJson", "action_panel"),
                   "InviteFriendsPanel loading fail!"))
        return false;
    bindButton("close_btn", clickSound, [this] { onTouchCancel(); });
    bindButton("invite_btn", clickSound, [this] { onTouchInviteSelectFriends(); });
    bindButton("more_btn", clickSound, [this] { onTouchMoreFriends(); });
    bindCheckBox(widget<rt::ui::CheckBox>("selectAll_cb"), [this](bool ticked) { onTouchSelectAll(ticked); });
    for (unsigned i = 0; i < cellCount; ++i)
        bindCheckBox(checkBoxOf(i), [this, i](bool ticked) { onTouchSelectFriend(i, ticked); });

    setKey("Invite_lbf", FontType::FONT_BUTTON, "inviteFriend_inviteBtn");
    setKey("selectall_lbf", FontType::FONT_OUTLINE_BLUE, "inviteFriend_selectAllCheckBox");
    setKey("more_lbf", FontType::FONT_BUTTON, "inviteFriend_moreBtn");
    setKey("title_lbf", FontType::FONT_WHITE, "inviteFriend_title");
    setKey("info_lbf", FontType::FONT_BLUE, "inviteFriend_info");
    if (rt::Node* note = widget("notFriends_lbf")) note->setScale(noteScale);
    setKey("notFriends_lbf", FontType::FONT_WHITE, "inviteFriend_noFriendInfo");
    setSelectedAllState(false);
    return true;
}

rt::ui::CheckBox* InviteFriends::checkBoxOf(unsigned index) const {
    // The cells' boxes share one name, so the search starts at the cell and not at the panel.
    return LayoutView(widget(cellName(index))).widget<rt::ui::CheckBox>("select_cb");
}

rt::Node* InviteFriends::resetCell(unsigned index, const std::string& name, bool selectable) {
    const LayoutView cell(widget(cellName(index)));
    cell.setText("name_lbf", FontType::FONT_BLUE, name, nameWidth);
    if (rt::ui::CheckBox* box = checkBoxOf(index)) {
        // The cell may have shown an earlier friend, whose tick must not carry over.
        box->setChecked(false);
        box->setTouchable(selectable);
        (selectable ? GrayHelper::resume : GrayHelper::setGray)(box);
    }
    rt::Node* frame = cell.widget("frame_img");
    // Removes the former photo; otherwise the new one would be added beside it.
    if (frame) frame->removeChildren();
    return frame;
}

void InviteFriends::addCell(unsigned index, const std::string& friendId, const std::string& name) {
    setShown(cellName(index), true);
    FriendPicCache::shared()->addRoundPhoto(friendId, resetCell(index, name, true));
}

// The cell itself is not hidden: it gets a placeholder name and photo, and a grey box that cannot
// be ticked.
void InviteFriends::hideCell(unsigned index) {
    const std::string nobody = Application::shared()->getLanguage()->getValue("inviteFriend_noFriend");
    ImageUtil::addRoundPhotoToFrame(resetCell(index, nobody, false),
                                    rt::Sprite::fromFrameName("graphResources/photoUnknown.png"));
}

void InviteFriends::setSelectedAllState(bool ticked) {
    if (auto* box = widget<rt::ui::CheckBox>("selectAll_cb")) box->setChecked(ticked);
}

void InviteFriends::isAllSelect(bool ticked) {
    for (unsigned i = 0; i < cellCount; ++i) {
        rt::ui::CheckBox* box = checkBoxOf(i);
        // Empty seats have an untouchable box and are skipped, as are boxes in a hidden cell, so
        // no tick is reported for a seat without a friend.
        if (!box || !box->isTouchable() || !box->parent()->isVisible()) continue;
        box->setChecked(ticked);
        // Each box is reported as a single tap would be, so the owner's list follows the boxes.
        onTouchSelectFriend(i, ticked);
    }
}

void InviteFriends::isExistFriends(bool none) {
    setShown("FriendsRoot", !none);
    setShown("notFriends_lbf", none);
}

void InviteFriends::onTouchInviteSelectFriends() const {
    // The callback may be unset: `InviteFriendsHelp` sets none when it has no candidates, and a
    // tap then has no effect.
    if (inviteCallback) inviteCallback();
}

void InviteFriends::onTouchMoreFriends() const {
    if (moreFriendsCallback) moreFriendsCallback();
}

void InviteFriends::onTouchSelectFriend(unsigned index, bool ticked) const {
    if (selectionCallback) selectionCallback(cellName(index), ticked);
}
