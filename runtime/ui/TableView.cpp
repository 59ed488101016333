/*
 * Shows a long list with cells only for the rows in view. `reload` turns row heights into running
 * totals, which a binary search maps from depth to row. Each scroll recycles cells that left the
 * view, then asks the source for the missing ones. Since the source may reload the table from a
 * touch callback, state is updated before it is told and cells are held by reference meanwhile.
 */
#include "runtime/ui/TableView.h"

#include <algorithm>

namespace rt::ui {

TableView::TableView(Source* source, Size size) : source_(source) {
    setSize(size);
}

void TableView::onEnter() {
    if (!loaded_) reload();
    ScrollView::onEnter();
}

void TableView::reload() {
    // Keeps `setContentSize` below from showing rows through `onScrolled` before loading is done.
    loaded_ = false;
    while (!cells_.empty()) recycle(cells_.begin()->first);

    rowEnds_.clear();
    float height = 0;
    for (int row = 0, count = source_->rowCount(); row < count; ++row)
        rowEnds_.push_back(height += std::max(source_->rowSize(row).height, 0.f));
    setContentSize({size().width, height});

    loaded_ = true;
    // Called directly because `scrollTo` stays silent when the content has not moved.
    onScrolled();
}

Node* TableView::cellAt(int row) const {
    const auto found = cells_.find(row);
    return found == cells_.end() ? nullptr : found->second.get();
}

void TableView::onScrolled() {
    if (!loaded_) return;
    showRowsInView();
    source_->onTableScrolled(*this);
    ScrollView::onScrolled();
}

int TableView::rowAtDepth(float depth) const {
    // With ends at 40, 100 and 150, depth 40 is row 1 and depth 150 is 3, one past the last row.
    // The search needs ascending ends, hence negative heights count as 0.
    return static_cast<int>(std::ranges::upper_bound(rowEnds_, depth) - rowEnds_.begin());
}

void TableView::showRowsInView() {
    const float top = offset().y - minOffset().y;
    const int first = rowAtDepth(top);
    const int last = rowAtDepth(top + size().height);
    // Walks a copy, since `recycle` erases from `cells_`.
    for (const auto& [row, cell] : std::map(cells_))
        if (row < first || row > last) recycle(row);

    for (int row = first; row <= last && row < std::ssize(rowEnds_); ++row) {
        if (cells_.contains(row)) continue;
        // Positions count upwards from the content's bottom: in content 480 high, a row ending at
        // depth 100 sits at 380.
        const float y = content().size().height - rowEnds_[row];
        // A null cell is not recorded, so the source is asked again at the next scroll while the
        // row is in view.
        if (Node* cell = source_->cellForRow(row)) {
            cells_[row] = cell;
            cell->setAnchor({0, 0});
            cell->setPosition({0, y});
            content().addChild(cell);
        }
    }
}

void TableView::recycle(int row) {
    // The extracted entry holds the cell until it is detached, and `cellAt` no longer finds it
    // during the callbacks.
    const auto entry = cells_.extract(row);
    if (!entry) return;

    Node& cell = *entry.mapped();
    if (highlighted_ == &cell) unhighlight();
    source_->onCellRecycled(cell);
    // With its actions, so that a cell that is used again does not stay frozen in the middle of one.
    cell.detach();
}

void TableView::followTouch(TouchPhase phase, const Touch& touch, Widget& target) {
    if (!isRunning()) return;
    // Goes first, so that `isDragging` already covers this touch.
    ScrollView::followTouch(phase, touch, target);

    const bool isTap = !isDragging() && contains(touch.location);
    if (phase == TouchPhase::Began && isTap) {
        const float depth = content().size().height - content().worldToLocal(touch.location).y;
        // The depth is negative above the content, as when the list is pulled down past its top.
        highlighted_ = depth >= 0 ? cellAt(rowAtDepth(depth)) : nullptr;
        if (const Ref<Node> cell = highlighted_) source_->onCellHighlighted(*cell);
    } else if (phase != TouchPhase::Moved || !isTap) {
        const Ref<Node> cell = unhighlight();
        if (cell && isTap && phase == TouchPhase::Ended) source_->onCellTouched(*cell);
    }
}

Ref<Node> TableView::unhighlight() {
    // Cleared before the callback, so a reload from there does not unhighlight the cell twice.
    Ref<Node> cell = std::exchange(highlighted_, nullptr);
    if (cell) source_->onCellUnhighlighted(*cell);
    return cell;
}

} // namespace rt::ui
