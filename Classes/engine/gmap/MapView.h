#pragma once

#include "engine/extensions/CustomedScrollView.h"
#include "engine/gmap/MapCell.h"

/// Scrolls over a large map that is cut into equal cells, one file each, counted row by row from the lower
/// left. Rows are loaded as they come near the view and released when they are far from it.
class MapView final : public CustomedScrollView, public CustomedScrollViewDelegate {
public:
    enum class ReleaseMode { Destroy = 0, UnloadAndHide = 1, Hide = 2 };

    static MapView* create(rt::Size viewSize);
    /// Only the first call's size counts.
    static MapView* shared(rt::Size viewSize);

    /// `format` makes a file's name from its number, 1 to `count`. One side of the map's size may be 0, and
    /// then follows from the count. An offset between -1 and 1 is a fraction of the map.
    bool initMap(rt::Size mapSize, rt::Size sizeOfCell, unsigned count, const std::string& format,
                 rt::Vec2 startOffset);
    void setContentOffset(rt::Vec2 target, bool animated = false);

    /// How many rows beyond the view are kept, and how many are loaded ahead.
    unsigned getCellOutCount() const { return cellOutCount; }
    void setCellOutCount(unsigned count) { cellOutCount = count; }
    unsigned getCellGetCount() const { return cellGetCount; }
    void setCellGetCount(unsigned count) { cellGetCount = count; }
    ReleaseMode getReleaseMode() const { return releaseMode; }
    void setReleaseMode(ReleaseMode mode) { releaseMode = mode; }
    /// Its origin is the room left of and below the cells, its size the room right of and above them.
    rt::Rect getGridPadding() const { return gridPadding; }
    void setGridPadding(rt::Rect padding) { gridPadding = padding; }

    /// Makes or shows the cell; null for a slot that has no file.
    MapCell* cellAtIndex(unsigned column, unsigned row, bool load);
    void updateBlock(MapCell* cell, unsigned column, unsigned row);
    void cellDidLoaded(MapCell* cell);
    void cellOutView(unsigned column, unsigned row);
    /// Always null: cells that leave are not kept as spares.
    MapCell* dequeueCell() { return nullptr; }

    void scrollViewDidScroll(CustomedScrollView* view) override;
    void scrollViewDidZoom(CustomedScrollView*) override {}

    std::function<void(MapCell*, const std::string& path)> onCellWillLoad;
    std::function<void(MapCell*)> onCellLoaded;
    std::function<void()> onAllLoaded;
    /// The cell is about to be destroyed.
    std::function<void(MapCell*)> onCellLeft;
    std::function<void(MapView*)> onDidScroll;

private:
    unsigned indexOf(unsigned column, unsigned row) const { return column + row * columns; }
    MapCell* findCell(unsigned column, unsigned row) const;
    void stopWaitingFor(const MapCell* cell);

    unsigned cellOutCount = 3;
    unsigned cellGetCount = 2;
    ReleaseMode releaseMode = ReleaseMode::Destroy;
    rt::Size cellSize;
    std::vector<std::string> paths;
    unsigned viewRows = 0;
    unsigned columns = 0;
    unsigned rows = 0;
    rt::Rect gridPadding;
    std::map<unsigned, rt::Ref<MapCell>> cells;
    std::vector<const MapCell*> loadingCells;
};
