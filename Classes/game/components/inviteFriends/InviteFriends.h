#pragma once

#include "game/components/panel/FramedPanels.h"

namespace rt::ui {
class CheckBox;
}

/// Four friends with a check box each, and buttons to invite them or others. `InviteFriendsHelp` fills it.
class InviteFriends final : public BigBrownActionPanel {
public:
    static constexpr unsigned cellCount = 4;

    static InviteFriends* create() { return rt::create<InviteFriends>(); }
    static std::string cellName(unsigned index) { return "cell" + std::to_string(index); }

    bool init();

    void addCell(unsigned index, const std::string& friendId, const std::string& name);
    /// Shows an empty seat.
    void hideCell(unsigned index);

    /// Sets the select-all box alone.
    void setSelectedAllState(bool ticked);
    /// Sets every friend's box, as the player would.
    void isAllSelect(bool ticked);
    /// Beware: true shows the note that there are no friends, in place of the cells.
    void isExistFriends(bool none);

    Handler inviteCallback;
    Handler moreFriendsCallback;
    std::function<void(const std::string& cellName, bool ticked)> selectionCallback;

private:
    rt::ui::CheckBox* checkBoxOf(unsigned index) const;
    /// Empties the cell's photo frame and gives it, or null.
    rt::Node* resetCell(unsigned index, const std::string& name, bool selectable);

    void onTouchInviteSelectFriends() const;
    void onTouchMoreFriends() const;
    void onTouchSelectAll(bool ticked) { isAllSelect(ticked); }
    void onTouchCancel() { onExitBegin(); }
    void onTouchSelectFriend(unsigned index, bool ticked) const;
};
