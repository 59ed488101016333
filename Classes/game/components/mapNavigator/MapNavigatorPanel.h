#pragma once

#include "game/components/panel/FramedPanels.h"

class MapNavigatorCell;
class ScrollPoints;

namespace rt::ui {
class PageView;
}

/// Pages of region thumbnails. A tap on one that the player has reached takes the map there.
class MapNavigatorPanel final : public BigWhiteActionPanel {
public:
    /// Null when the layout is missing.
    static MapNavigatorPanel* create() { return rt::create<MapNavigatorPanel>(); }
    static void show();
    bool init();

    void onEnterBegin() override;

private:
    rt::Node* getSmallMapList(int regions);
    /// The page that starts at a region index.
    rt::ui::Widget* getSmallMapTable(int first, int count);
    MapNavigatorCell* getSmallMapCell(int startMission, int stars);
    MapNavigatorCell* createCellOfRegion(int index);

    void onPageTurning(const rt::ui::PageView& pages);
    void onTouchClose();

    std::vector<MapNavigatorCell*> cells;
    ScrollPoints* pageDots = nullptr;
};
