#pragma once

#include "game/components/panel/LayoutView.h"

/// One thumbnail of the navigator: a region's picture, its missions and the stars won there.
class MapNavigatorCell final : public rt::ui::Widget, private LayoutView {
public:
    static constexpr int missionsPerRegion = 10;

    /// Null when the layout is missing.
    static MapNavigatorCell* create() { return rt::create<MapNavigatorCell>(); }
    bool init();

    /// Regions count from 0 here.
    int getIndex() const { return index; }
    void setIndex(int regionIndex);
    void setStartMissionId(int mission);
    void setStarNum(int stars, int maximum);
    /// A lock is for good.
    void setLock(bool locked);
    /// Makes it the filler of a page's unused place.
    void setEmpty();

    /// Hears a tap on the thumbnail, for as long as the cell is touchable.
    std::function<void(MapNavigatorCell&)> callback;

private:
    void onTouchThumbnail();
    void shutDown();

    int index = 0;
    int startMission = 0;
    int starNum = 0;
    rt::Weak<Font> titleFont;
    rt::Weak<Font> countFont;
};
