/*
 * Keeps cells only for the entries that the window touches. `reload` measures the entries into
 * `ends_` and sets the offset, which leads to `onScrolled`; that recycles cells outside the
 * visible range and asks the source for the missing ones. A cell moves from `cells_` to `spares_`
 * when it leaves, and `spareCell` offers it for reuse. Source calls can re-enter the list, so
 * state is checked again after them.
 */
#include "runtime/controls/ListView.h"

#include <algorithm>

namespace rt {

ListView::ListView(Source& source, Size viewSize, Node* container)
    : PanView(viewSize, container), source_(source) {
    setDirection(Direction::Vertical);
    // The parameter hides the method of the same name and may be null.
    this->container()->setSize(viewSize);
}

void ListView::reload() {
    holdForFrame(); // The source may remove the list.
    // An empty range, so every cell lies outside it.
    recycleOutside(0, -1);
    std::vector<float> ends;
    float length = 0;
    // Stores running totals: sizes 40 and 60 give ends 40 and 100. A negative size counts as 0.
    // The totals are built in a local vector because the source may reload the list meanwhile.
    for (int index = 0, count = source_.cellCount(*this); index < count; ++index)
        ends.push_back(length += std::max(0.f, source_.cellSize(*this, index).extent()[axis()]));
    ends_ = std::move(ends);

    // Resizing moves `minOffset`, so the distance from the top is carried over. In a view 100
    // high, content of 300 at y -150 is 50 from the top; at a length of 500 it goes to -350.
    const float fromTop = offset().y - minOffset().y;
    container()->setSize(axis() ? Size(size().width, length) : Size(length, size().height));
    container()->setY(minOffset().y + fromTop);
    setOffset(restingOffset());
}

ListCell* ListView::cellAt(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.get();
}

ListCell* ListView::spareCell() {
    if (spares_.empty()) return nullptr;
    ListCell* cell = spares_.front();
    // Keeps the cell alive for the caller once the queue drops its reference.
    cell->holdForFrame();
    spares_.pop_front();
    return cell;
}

float ListView::depthOf(Vec2 containerPoint) const {
    // Heights grow upwards, while a vertical list is measured from the top down.
    return axis() ? container()->size().height - containerPoint.y : containerPoint.x;
}

int ListView::indexAt(float depth) const {
    // Finds the first entry that ends beyond the depth. With ends 40 and 100, depth 39 gives 0, 40
    // gives 1, and 100 gives 2, one past the last entry.
    return static_cast<int>(std::ranges::upper_bound(ends_, depth) - ends_.begin());
}

ListCell* ListView::cellUnder(Vec2 worldPoint) const {
    const float depth = depthOf(container()->worldToLocal(worldPoint));
    return depth < 0 ? nullptr : cellAt(indexAt(depth));
}

void ListView::onScrolled() {
    if (source_.cellCount(*this) <= 0) return;
    source_.onListScrolled(*this);

    const Transform toContainer = container()->toParent().inverse();
    // The window's top left corner gives the first entry and its bottom right corner the last,
    // whichever way the list runs. Beyond the start `indexAt` yields 0; beyond the end it yields
    // the entry count, hence the bound in the loop.
    const int first = indexAt(depthOf(toContainer(Vec2(0, size().height))));
    const int last = indexAt(depthOf(toContainer(Vec2(size().width, 0))));
    recycleOutside(first, last);
    for (int index = first; index <= last && index < std::ssize(ends_); ++index)
        if (!cellAt(index)) showCell(index);
}

void ListView::showCell(int index) {
    const Ref<ListCell> cell = source_.cellFor(*this, index);
    // The source may have reloaded the list during the call, so the slot and the index are checked
    // again.
    if (!cell || cellAt(index) || index >= std::ssize(ends_)) return;
    std::erase(spares_, cell.get());
    cell->detach();
    cell->setIndex(index);
    cell->setAnchor({0, 0});
    // With ends 40 and 100, entry 0 sits at y 60 and entry 1 at y 0.
    cell->setPosition(axis() ? Vec2(0, ends_.back() - ends_[index])
                             : Vec2(index > 0 ? ends_[index - 1] : 0, 0));
    cells_[index] = cell;
    container()->addChild(cell);
}

void ListView::recycleOutside(int first, int last) {
    // Walks a copy, since the source may reload from `onCellEvent`. The entry is erased before
    // that call, and the comparison skips cells that a nested call has already recycled or
    // replaced.
    for (const auto& [index, cell] : std::map(cells_)) {
        if ((index >= first && index <= last) || cellAt(index) != cell) continue;
        cells_.erase(index);
        source_.onCellEvent(*this, CellEvent::WillRecycle, *cell);
        cell->setIndex(ListCell::noIndex);
        cell->remove();
        spares_.push_back(cell);
    }
}

bool ListView::onTouchBegan(const Touch& touch) {
    if (!PanView::onTouchBegan(touch)) return false;
    unhighlight();
    if (isTapping()) highlighted_ = cellUnder(touch.location);
    if (highlighted_) source_.onCellEvent(*this, CellEvent::Highlight, *highlighted_);
    return true;
}

void ListView::onTouchMoved(const Touch& touch) {
    PanView::onTouchMoved(touch);
    if (!isTapping()) unhighlight();
}

void ListView::onTouchEnded(const Touch& touch) {
    // Must precede the base call, which forgets the finger and so ends `isTapping`.
    if (isVisible()) onLifted(Ref(cellUnder(touch.location)), touch);
    unhighlight();
    PanView::onTouchEnded(touch);
}

void ListView::onTouchCancelled(const Touch& touch) {
    unhighlight();
    PanView::onTouchCancelled(touch);
}

void ListView::onLifted(ListCell* cell, const Touch&) {
    if (cell && isTapping()) source_.onCellEvent(*this, CellEvent::Touched, *cell);
}

void ListView::unhighlight() {
    // Cleared before the source is told, so a nested call cannot report the same cell twice.
    if (const Ref<ListCell> cell = std::exchange(highlighted_, nullptr))
        source_.onCellEvent(*this, CellEvent::Unhighlight, *cell);
}

} // namespace rt
