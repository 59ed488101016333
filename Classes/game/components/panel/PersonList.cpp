/*
 * Feeds a table with cells and keeps its scroll bar in step. The table asks for a row through
 * `cellForRow`, which takes a spare cell or creates one, and hands the cell back through
 * `onCellRecycled`. The row number travels in the cell's tag, where a touch reads it.
 */
#include "game/components/panel/PersonList.h"

namespace {

constexpr float trackInset = 30;

PersonCell& asCell(rt::Node& node) {
    return static_cast<PersonCell&>(node);
}

} // namespace

PersonList::PersonList(float height)
    : table(rt::make<rt::ui::TableView>(static_cast<Source*>(this), rt::Size{cellSize.width, height})) {}

PersonList::~PersonList() {
    // The parent may still hold the table, whose source pointer would then outlive this list.
    table->remove();
}

void PersonList::addTo(rt::Node* parent, rt::Vec2 corner) {
    table->setPosition(corner);
    if (parent) parent->addChild(table);
}

MSlider* PersonList::createSlider(const LayoutView& view) {
    auto* thumb = view.widget<rt::ui::Image>("listStrip_img");
    auto* track = view.widget<rt::ui::Image>("listStripBg_img");
    if (!thumb || !track) return nullptr;
    auto* scrollBar = rt::make<MSlider>(thumb, track, MSlider::Direction::Vertical);
    scrollBar->reSize(thumb->size().height, track->size().height - trackInset);
    return scrollBar;
}

void PersonList::setListSlider(MSlider* scrollBar) {
    slider = scrollBar;
    if (slider) slider->setPercent(0);
}

rt::Ref<PersonCell> PersonList::getTabelCell() {
    if (spareCells.empty()) return createCell();
    const rt::Ref<PersonCell> cell = spareCells.back();
    spareCells.pop_back();
    return cell;
}

rt::Node* PersonList::cellForRow(int row) {
    const rt::Ref<PersonCell> cell = getTabelCell();
    if (!cell) return nullptr;
    // The local reference ends on return, before the table has taken the cell.
    cell->holdForFrame();
    cell->setTag(row);
    // A spare cell still carries its former row, so `fillCell` has to replace whatever differs
    // between rows.
    fillCell(*cell, row);
    return cell;
}

void PersonList::onCellRecycled(rt::Node& cell) {
    spareCells.emplace_back(&asCell(cell));
}

void PersonList::onCellHighlighted(rt::Node& cell) {
    asCell(cell).onPushDown();
}

void PersonList::onCellUnhighlighted(rt::Node& cell) {
    asCell(cell).onRelease();
}

void PersonList::onCellTouched(rt::Node& cell) {
    tableCellTouched(asCell(cell), cell.tag());
}

void PersonList::onTableScrolled(rt::ui::TableView&) {
    const float top = table->minOffset().y;
    // With a lowest offset of -400, an offset of -400 gives 0, -100 gives 75 and 0 gives 100. A
    // lowest offset that is not negative leaves the bar at 0, which also avoids dividing by zero.
    if (slider) slider->setPercent(top < 0 ? 100 - 100 * table->offset().y / top : 0);
}
