/*
 * Passes a list's touches and scrolling on to a script's handler and keeps an optional scroll bar,
 * its track and a following node in step with the list. A reload sizes the bar and track and shows
 * or hides them; a scroll then just moves them. Both steps use the axis as an index, 0 for x and 1
 * for y, so that one set of formulas serves horizontal and vertical lists.
 */
#include "engine/lua/ScriptProxy/LuaTableView.h"

#include "engine/lua/ScriptProxy/LuaEventHandler.h"
#include "runtime/core/Log.h"
#include "runtime/scene/NineGrid.h"

namespace {

constexpr int trackZ = 254;
constexpr int barZ = 255;

} // namespace

LuaTableView* LuaTableView::createWithHandler(LuaEventHandler& handler, rt::Size size, rt::Node* container) {
    auto* view = rt::make<LuaTableView>(handler, size, container);
    // Runs on the finished object, because a virtual call from a base constructor would not reach
    // this class's reload.
    view->reloadData();
    return view;
}

LuaTableView::LuaTableView(LuaEventHandler& eventHandler, rt::Size size, rt::Node* container)
    : ListView(eventHandler, size, container), handler(&eventHandler) {}

void LuaTableView::reload() {
    ListView::reload();
    layOutIndicators();
}

void LuaTableView::setScrollNode(rt::Node* node) {
    replaceIndicator(scrollNode, node, barZ);
}

void LuaTableView::setScrollBar(rt::NineGrid* bar) {
    replaceIndicator(scrollBar, bar, barZ);
}

void LuaTableView::setScrollTrack(rt::NineGrid* track) {
    replaceIndicator(scrollTrack, track, trackZ);
}

void LuaTableView::replaceIndicator(rt::Ref<rt::Node>& indicator, rt::Node* node, int z) {
    // The local reference holds the replaced node while its children are removed, as the member
    // already points to the new one. Null empties the member and adds nothing.
    if (const rt::Ref<rt::Node> previous = std::exchange(indicator, node)) previous->removeChildren();
    if (node) container()->addChild(node, z);
}

bool LuaTableView::onTouchBegan(const rt::Touch& touch) {
    if (!ListView::onTouchBegan(touch)) return false;
    // A touch that hits no cell is still accepted, but the script is not told of it.
    if (const rt::Ref cell = cellUnder(touch.location))
        handler->sendCellEvent("cellTouchBegan", *this, *cell, &touch);
    return true;
}

void LuaTableView::onLifted(rt::ListCell* cell, const rt::Touch& touch) {
    if (cell)
        handler->sendCellEvent(isTapping() ? "cellTouched" : "cellTouchEnded", *this, *cell, &touch);
    else
        rt::log("LuaTableView.touchEnded cell is null %f,%f\n", touch.location.x, touch.location.y);
}

void LuaTableView::onScrolled() {
    ListView::onScrolled();
    // The script is told before the indicators move, so they are placed by whatever offset its
    // handler leaves behind.
    handler->onListScrolled(*this);
    moveIndicators();
}

void LuaTableView::layOutIndicators() {
    if (!scrollBar) return;
    const int along = axis();
    const int across = 1 - along;
    const rt::Vec2 view = size().extent();
    const float content = container()->size().extent()[along];
    // Content that just fits needs no bar. Returning early for it also keeps an empty container
    // from becoming the divisor below.
    const bool needed = view[along] < content;
    scrollBar->setVisible(needed);
    if (scrollTrack) scrollTrack->setVisible(needed);
    if (!needed) return;

    const rt::Vec2 bar = scrollBar->size().extent();
    const rt::Vec2 track = scrollTrack ? scrollTrack->size().extent() : rt::Vec2(0, 0);
    const auto gap = [&](int side) { return track[side] > 0 ? (track[side] - bar[side]) / 2 : 0; };
    // For a vertical list this is the x of the indicators' right edge: a view 300 wide with a
    // scroll offset of 5 gives 305. For a horizontal list it is the y of their lower edge.
    const float border = view[across] + scrollOffset;
    barInset = gap(along);
    // The bar takes the same share of the view as the view takes of the content: 200 of 800 is a
    // quarter, so 50 before the insets come off.
    placeIndicator(*scrollBar, view[along] / content * view[along] - 2 * barInset, border - gap(across));
    if (scrollTrack) placeIndicator(*scrollTrack, view[along], border);
    moveIndicators();
}

void LuaTableView::placeIndicator(rt::Node& indicator, float length, float across) {
    const bool vertical = axis() == 1;
    indicator.setAnchor({vertical ? 1 : 0, 0});
    indicator.setSize(vertical ? rt::Size(indicator.size().width, length)
                               : rt::Size(length, indicator.size().height));
    indicator.setPosition(vertical ? rt::Vec2(across, 0) : rt::Vec2(0, across));
}

void LuaTableView::moveIndicators() {
    if (!scrollNode || !scrollBar || !scrollNode->isVisible() || !scrollBar->isVisible()) return;
    const int along = axis();
    const float view = size().extent()[along];
    const float content = container()->size().extent()[along];
    // Equal lengths would make the divisor of the ratio zero.
    if (content == view) return;

    const auto move = [along](rt::Node& node, float place) {
        along == 1 ? node.setY(place) : node.setX(place);
    };
    // The indicators are placed in the container's own coordinates, so they must travel against
    // its movement to stay in view. With a view of 200, content of 800, a bar of 50 and no inset,
    // 300 scrolled gives a ratio of 0.5 and puts the bar at 375, the middle of the visible stretch
    // from 300 to 500. The track goes to 300, where that stretch begins.
    const float scrolled = std::abs(offset()[along]);
    const float ratio = 1 - scrolled / (content - view);
    const float bar = scrollBar->size().extent()[along];
    move(*scrollBar, content - (content - bar) * ratio - bar - barInset);
    move(*scrollNode, offset()[along] + ratio * view);
    if (scrollTrack) move(*scrollTrack, scrolled);
}
