/*
 * Places a row of pages from two values, the current page's index and a shift in points that tells
 * how far that page is from rest. A drag changes the shift, and a release may change the index
 * without moving the picture. `update` then brings the shift down to zero and reports the turn
 * once the view rests.
 */
#include "runtime/ui/PageView.h"

#include "runtime/ui/Drag.h"

#include <algorithm>

namespace rt::ui {
namespace {

/// A slide slows down as it arrives, but not below a speed (points a second) that gets it there.
constexpr float slideRate = 12;
constexpr float slowestSlide = 300;

} // namespace

PageView::PageView() {
    setTouchable(true);
    setClips(true);
}

void PageView::addPage(Widget* page) {
    addChild(page);
    // Only a page that really became a child joins the row; null or a refused child is ignored.
    if (!page || page->parent() != this) return;
    pages_.push_back(page);
    onResized();
}

Widget* PageView::page(int index) const {
    return index >= 0 && index < pageCount() ? pages_[index] : nullptr;
}

void PageView::scrollToPage(int index) {
    if (!page(index)) return;
    // The shift makes up for the new index, so nothing jumps. At width 100 and shift -60, going
    // from page 0 to 1 gives shift 40, and 40 - 100 is still -60.
    shift_ += static_cast<float>(index - current_) * size().width;
    current_ = index;
}

void PageView::jumpToPage(int index) {
    if (!page(index)) return;
    current_ = reported_ = index;
    shift_ = 0;
    placePages();
}

bool PageView::movePagesWithin(float delta, float extension) {
    const float wanted = shift_ + delta;
    const float rightmost = static_cast<float>(current_) * size().width + extension;
    const float leftmost = static_cast<float>(current_ + 1 - pageCount()) * size().width - extension;
    // With three pages of width 100, page 1 current and no extension, the shift stays within -100
    // to 100. A zero `delta` never counts as stopped.
    const bool stopped = (delta < 0 && wanted <= leftmost) || (delta > 0 && wanted >= rightmost);
    shift_ = !stopped ? wanted : delta < 0 ? leftmost : rightmost;
    placePages();
    return !stopped;
}

void PageView::followTouch(TouchPhase phase, const Touch& touch, Widget& target) {
    if (phase == TouchPhase::Began) {
        dragging_ = false;
        return onPagePressed(touch.location);
    }
    if (pages_.empty()) return;

    if (phase != TouchPhase::Cancelled) scrollPages(dragStep(*this, 0, touch, target, dragging_));
    // A cancelled drag is released too, so the pages still settle; a touch that never became a
    // drag is not.
    if (phase != TouchPhase::Moved && std::exchange(dragging_, false)) onPageReleased(touch.location);
}

void PageView::onPageReleased(Vec2 /*worldPoint*/) {
    // Past the first or last page the new index does not exist, `scrollToPage` ignores it, and
    // `update` slides back.
    if (std::abs(shift_) >= size().width / 2) scrollToPage(current_ + (shift_ < 0 ? 1 : -1));
}

void PageView::update(float dt) {
    if (dragging_) return;
    if (shift_ != 0) {
        // Below about 25 points (300 / 12) the fixed speed takes over. The clamp makes the last
        // step land on exactly 0, which the test for rest relies on.
        const float step = std::max(std::abs(shift_) * (1 - std::exp(-slideRate * dt)), slowestSlide * dt);
        shift_ -= std::clamp(shift_, -step, step);
        placePages();
    }
    if (shift_ == 0 && std::exchange(reported_, current_) != current_)
        if (const auto handler = onPageTurned) handler();
}

void PageView::onEnter() {
    // A drag cut short by leaving the scene would otherwise keep `update` returning early.
    dragging_ = false;
    startUpdates();
    Panel::onEnter();
}

void PageView::onResized() {
    Panel::onResized();
    for (Widget* page : pages_) {
        page->setAnchor({0, 0});
        page->setSize(size());
    }
    placePages();
}

void PageView::onChildRemoved(Node& child) {
    if (std::erase(pages_, &child) == 0) return;
    // Both indices change together, so a removal does not count as a turned page. An empty row
    // gives 0.
    current_ = reported_ = std::max(std::min(current_, pageCount() - 1), 0);
    placePages();
}

void PageView::placePages() {
    Vec2 position = localBounds().origin() + Vec2(shift_ - static_cast<float>(current_) * size().width, 0);
    for (Widget* page : pages_) {
        page->setPosition(position);
        position.x += size().width;
    }
}

Widget* PageView::copyKind() const {
    auto* copy = make<PageView>();
    copyPanelTo(*copy);
    return copy;
}

void PageView::cloneChildrenInto(Widget& copy) const {
    // Going through `addPage` fills the copy's own row as well as its children.
    for (Widget* page : pages_) static_cast<PageView&>(copy).addPage(page->clone());
}

} // namespace rt::ui
