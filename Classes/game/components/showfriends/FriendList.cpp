/*
 * Keeps the ticked ids in the list and not in the cells, so that fillCell can restore a row's tick
 * whenever it is filled.
 */
#include "game/components/showfriends/FriendList.h"

#include "game/components/showfriends/FriendCell.h"

void FriendList::setFriendS(const Ids& ids, Ids selected) {
    merge(rows, ids);
    selection = std::move(selected);
    reload();
}

PersonCell* FriendList::createCell() {
    return FriendCell::create();
}

void FriendList::fillCell(PersonCell& cell, int row) {
    auto& friendCell = static_cast<FriendCell&>(cell);
    friendCell.setId(rows[row]);
    friendCell.setSelected(std::ranges::count(selection, rows[row]) > 0);
}

void FriendList::tableCellTouched(PersonCell& cell, int row) {
    // std::erase returns how many ids it removed, so 0 means the row was not ticked.
    const bool wasTicked = std::erase(selection, rows[row]) > 0;
    if (!wasTicked) selection.push_back(rows[row]);
    static_cast<FriendCell&>(cell).setSelected(!wasTicked);
}
