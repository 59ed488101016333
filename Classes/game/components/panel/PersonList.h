#pragma once

#include "engine/extensions/MSlider.h"
#include "game/components/panel/PersonCell.h"
#include "runtime/ui/TableView.h"

#include <algorithm>

/// What the mailbox and the friend picker share: a table of `PersonCell`s that are used again as it scrolls,
/// and its scroll bar. The table is in the panel for as long as the list lives.
class PersonList : private rt::ui::TableView::Source {
public:
    static constexpr rt::Size cellSize{574, 140};

    explicit PersonList(float height);
    PersonList(const PersonList&) = delete;
    virtual ~PersonList();

    /// Puts the table's lower left corner at that point of the parent. Null does nothing.
    void addTo(rt::Node* parent, rt::Vec2 corner);

    /// The scroll bar of a view's "listStrip_img" and "listStripBg_img"; null when either is missing.
    static MSlider* createSlider(const LayoutView& view);
    void setListSlider(MSlider* scrollBar);

protected:
    virtual PersonCell* createCell() = 0;
    virtual void fillCell(PersonCell& cell, int row) = 0;
    virtual void tableCellTouched(PersonCell& cell, int row) = 0;

    /// After the rows have changed.
    void reload() { table->reload(); }

    /// Keeps the rows that are among `wanted` in their order, so that nothing jumps under the player's
    /// finger, and appends the new ones.
    template <class Row, class Same = std::equal_to<>>
    static void merge(std::vector<Row>& rows, const std::vector<Row>& wanted, Same same = {}) {
        const auto isAmong = [&](const std::vector<Row>& list, const Row& row) {
            return std::ranges::any_of(list, [&](const Row& other) { return std::invoke(same, row, other); });
        };
        std::erase_if(rows, [&](const Row& row) { return !isAmong(wanted, row); });
        for (const Row& row : wanted)
            if (!isAmong(rows, row)) rows.push_back(row);
    }

private:
    rt::Ref<PersonCell> getTabelCell();

    rt::Size rowSize(int) final { return cellSize; }
    rt::Node* cellForRow(int row) final;
    void onCellRecycled(rt::Node& cell) final;
    void onCellHighlighted(rt::Node& cell) final;
    void onCellUnhighlighted(rt::Node& cell) final;
    void onCellTouched(rt::Node& cell) final;
    void onTableScrolled(rt::ui::TableView&) final;

    rt::Ref<rt::ui::TableView> table;
    rt::Ref<MSlider> slider;
    std::vector<rt::Ref<PersonCell>> spareCells;
};
