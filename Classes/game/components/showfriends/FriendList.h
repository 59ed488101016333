#pragma once

#include "game/components/panel/PersonList.h"

/// The friend picker's rows. A tap on one ticks it, or takes its tick away.
class FriendList final : public PersonList {
public:
    using Ids = std::vector<std::string>;

    using PersonList::PersonList;

    /// `selected` may hold friends who have no row.
    void setFriendS(const Ids& ids, Ids selected);
    /// In the order in which they were ticked.
    const Ids& getHasSelectedIdList() const { return selection; }

private:
    int rowCount() override { return static_cast<int>(rows.size()); }
    PersonCell* createCell() override;
    void fillCell(PersonCell& cell, int row) override;
    void tableCellTouched(PersonCell& cell, int row) override;

    Ids rows;
    Ids selection;
};
