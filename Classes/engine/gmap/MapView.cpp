/*
 * Shows a large map as a grid of cells that are created and loaded as they scroll into reach, and
 * hidden, unloaded or destroyed once they leave it. Setup works out the grid and then runs the
 * scroll handler once, which loads the first cells; after that, scrolling drives everything. Cells
 * being loaded are kept in a list, and the map reports completion when the list runs empty.
 */
#include "engine/gmap/MapView.h"

#include "runtime/core/Log.h"

#include <cmath>

namespace {

constexpr int edgeMargin = 100;
constexpr float scrollDuration = 0.3f;

// A cell that is only partly covered counts in full: a length of 1000 with cells of 256 needs 4.
unsigned cellsToCover(float length, float cellLength) {
    return static_cast<unsigned>(std::ceil(length / cellLength));
}

// Stops at 0, where unsigned subtraction would wrap round to a huge number.
unsigned lessBy(unsigned value, unsigned amount) {
    return value > amount ? value - amount : 0;
}

} // namespace

MapView* MapView::create(rt::Size viewSize) {
    auto* view = rt::make<MapView>();
    return view->initWithViewSize(viewSize, edgeMargin) ? view : nullptr;
}

// Built on the first call and kept for good; the size given in later calls has no effect.
MapView* MapView::shared(rt::Size viewSize) {
    static const auto& view = *new rt::Ref<MapView>(create(viewSize));
    return view;
}

bool MapView::initMap(rt::Size mapSize, rt::Size sizeOfCell, unsigned count, const std::string& format,
                      rt::Vec2 startOffset) {
    if (sizeOfCell.width <= 0 || sizeOfCell.height <= 0 || count == 0 || format.empty() ||
        mapSize == rt::Size()) {
        rt::log("MapView.initMap() arguments invalid.");
        return false;
    }
    setDelegate(this);
    cellSize = sizeOfCell;
    paths.clear();
    // File numbers start at 1, while the paths are indexed from 0.
    for (unsigned number = 1; number <= count; ++number) paths.push_back(rt::format(format.c_str(), number));

    // A side given as 0 follows from the number of files. With 10 files, a width of 1000 and cells
    // of 250 by 200 there are 4 columns, so the height is 10 * 200 / 4 = 500, which takes 3 rows.
    if (mapSize.height == 0)
        mapSize.height = count * cellSize.height / cellsToCover(mapSize.width, cellSize.width);
    else if (mapSize.width == 0)
        mapSize.width = count * cellSize.width / cellsToCover(mapSize.height, cellSize.height);
    viewRows = cellsToCover(size().height, cellSize.height);
    columns = cellsToCover(mapSize.width, cellSize.width);
    rows = cellsToCover(mapSize.height, cellSize.height);

    const rt::Vec2 padded = mapSize.extent() + gridPadding.origin() + gridPadding.size().extent();
    setContentSize({padded.x, padded.y});
    // An offset between -1 and 1 is a share of the padded map: 0.5 of a width of 2000 becomes
    // -1000. Larger values are taken as points.
    for (const int axis : {0, 1})
        if (std::abs(startOffset[axis]) < 1) startOffset[axis] *= -padded[axis];
    setContentOffset(startOffset);
    scrollViewDidScroll(this);
    return true;
}

void MapView::setContentOffset(rt::Vec2 target, bool animated) {
    if (animated)
        setContentOffsetInDuration(target, scrollDuration);
    else
        moveWithin(target, bounces() ? edgeMargin : 0);
}

void MapView::scrollViewDidScroll(CustomedScrollView*) {
    // Until a map is set up there is no cell size to divide by.
    if (paths.empty()) return;
    const auto cellX = static_cast<unsigned>(std::abs(offset().x / cellSize.width));
    const auto cellY = static_cast<unsigned>(std::abs(offset().y / cellSize.height));
    // With the view's first row at 3, 4 rows in view and a reach of 1, rows 2 to 7 are within.
    const auto isWithin = [&](unsigned row, unsigned reach) {
        return row >= lessBy(cellY, reach) && row < cellY + viewRows + reach;
    };

    for (unsigned row = 0; row < rows; ++row) {
        for (unsigned column = lessBy(cellX, cellOutCount); column < columns; ++column) {
            const MapCell* cell = findCell(column, row);
            // Nothing is let go during a drag, so cells do not come and go under the finger.
            if (!isWithin(row, cellOutCount) && !isDragging())
                cellOutView(column, row);
            else if (isWithin(row, cellGetCount) && (!cell || !cell->isVisible()))
                cellAtIndex(column, row, true);
        }
    }
    if (onDidScroll) onDidScroll(this);
}

MapCell* MapView::findCell(unsigned column, unsigned row) const {
    const auto found = cells.find(indexOf(column, row));
    return found == cells.end() ? nullptr : found->second.get();
}

MapCell* MapView::cellAtIndex(unsigned column, unsigned row, bool load) {
    // The grid can have more places than there are files: 3 rows of 4 columns hold 12, so 10 files
    // leave two without a cell.
    if (indexOf(column, row) >= paths.size()) return nullptr;
    MapCell* cell = findCell(column, row);
    if (!cell) {
        cell = MapCell::create(this);
        cell->setGridPos(column, row);
        cell->setPosition(cell->getGridPos() * cellSize.extent() + gridPadding.origin());
        addChild(cell);
        cells[indexOf(column, row)] = cell;
    }
    cell->setVisible(true);
    // A hidden cell that kept its content is only shown again, and one that is loading is left to
    // finish.
    if (load && cell->getStatus() == MapCell::Status::Unloaded) updateBlock(cell, column, row);
    return cell;
}

void MapView::updateBlock(MapCell* cell, unsigned column, unsigned row) {
    if (indexOf(column, row) >= paths.size()) return;
    // A copy, which stays valid even if the callback below sets up another map and so clears the
    // paths.
    const std::string path = paths[indexOf(column, row)];
    if (onCellWillLoad) onCellWillLoad(cell, path);
    // Listed before loading starts, so that a load which finishes at once finds its entry to
    // remove.
    loadingCells.push_back(cell);
    // A refused load will never report back, so its entry goes now; otherwise completion would
    // never be reached.
    if (!cell->load(path) && cell->getStatus() != MapCell::Status::Loading) stopWaitingFor(cell);
}

void MapView::cellDidLoaded(MapCell* cell) {
    std::erase(loadingCells, cell);
    if (onCellLoaded) onCellLoaded(cell);
    if (loadingCells.empty() && onAllLoaded) onAllLoaded();
}

void MapView::stopWaitingFor(const MapCell* cell) {
    // Reports completion only if this cell was really being waited for, so dropping an idle cell
    // does not announce it again.
    if (std::erase(loadingCells, cell) > 0 && loadingCells.empty() && onAllLoaded) onAllLoaded();
}

void MapView::cellOutView(unsigned column, unsigned row) {
    // This reference keeps the cell alive after it has left the map and its parent, since it is
    // still used below.
    const rt::Ref<MapCell> cell = findCell(column, row);
    if (!cell) return;
    if (releaseMode == ReleaseMode::Destroy) {
        if (onCellLeft) onCellLeft(cell);
        cells.erase(indexOf(column, row));
        cell->remove();
    }
    cell->setVisible(false);
    // Hiding keeps the content and lets a running load finish. The other modes go on to unload,
    // and the cell leaves the waiting list because its result will be ignored.
    if (releaseMode == ReleaseMode::Hide) return;
    cell->unload();
    stopWaitingFor(cell);
}
