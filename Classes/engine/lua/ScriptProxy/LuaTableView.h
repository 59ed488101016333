#pragma once

#include "runtime/controls/ListView.h"

class LuaEventHandler;

namespace rt {
class NineGrid;
}

/// A list view that is filled by a script's handler, with an optional scroll bar on a track and a node that
/// follows the scrolling. The three are children of the container.
class LuaTableView final : public rt::ListView {
public:
    static LuaTableView* createWithHandler(LuaEventHandler& handler, rt::Size size, rt::Node* container);
    LuaTableView(LuaEventHandler& eventHandler, rt::Size size, rt::Node* container);

    void reloadData() { reload(); }
    void reload() override;

    /// The one that is replaced stays in the container, without its children. Bar and track move only while
    /// there is a visible scroll node.
    void setScrollNode(rt::Node* node);
    void setScrollBar(rt::NineGrid* bar);
    void setScrollTrack(rt::NineGrid* track);
    /// How far bar and track lie from the view's border, from the next reload on.
    void setScrollOffset(float distance) { scrollOffset = distance; }

    bool onTouchBegan(const rt::Touch& touch) override;

private:
    void onLifted(rt::ListCell* cell, const rt::Touch& touch) override;
    void onScrolled() override;
    void replaceIndicator(rt::Ref<rt::Node>& indicator, rt::Node* node, int z);
    void layOutIndicators();
    void placeIndicator(rt::Node& indicator, float length, float across);
    void moveIndicators();

    rt::Ref<LuaEventHandler> handler;
    rt::Ref<rt::Node> scrollNode;
    rt::Ref<rt::Node> scrollBar;
    rt::Ref<rt::Node> scrollTrack;
    float scrollOffset = 0;
    float barInset = 0;
};
