/*
 * Declares the row that FriendList fills; the lasting selection is the list's, and the flag here
 * mirrors it.
 */
#pragma once

#include "game/components/panel/PersonCell.h"

/// One friend in the picker.
class FriendCell final : public PersonCell {
public:
    static FriendCell* create() { return rt::create<FriendCell>(); }

    bool init();

    void setId(const std::string& id);
    void setSelected(bool ticked);
    bool isSelected() const { return selected; }

private:
    bool selected = false;
};
