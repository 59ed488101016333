/*
 * Builds pages of region thumbnails and sends the map to the region of a tapped one. init() makes
 * it all at once: the list makes the pages, a page its cells, and a cell of a region gets its
 * stars and lock from the player's progress at that moment. The page dots have to exist before the
 * list, which reports its page count to them. Region indexes start at 0 here, while missions start
 * at 1.
 */
#include "game/components/mapNavigator/MapNavigatorPanel.h"

#include "engine/app/Application.h"
#include "engine/app/DataManager.h"
#include "engine/extensions/ScrollPoints.h"
#include "engine/extensions/UILayerEx.h"
#include "engine/extensions/UIPageViewEx.h"
#include "engine/util/SoundHelper.h"
#include "game/components/blocker/BlockerHelper.h"
#include "game/components/mapNavigator/MapNavigatorCell.h"
#include "game/components/panel/PanelManager.h"
#include "game/main/UIManager.h"
#include "runtime/core/Log.h"
#include "runtime/render/FrameCache.h"

#include <algorithm>

namespace {

constexpr int missionsPerRegion = MapNavigatorCell::missionsPerRegion;
// Three stars for each mission, so 30 for a region of ten.
constexpr int starsPerRegion = 3 * missionsPerRegion;

constexpr int columns = 3;
constexpr int cellsPerPage = 9;
constexpr rt::Size pageSize{619, 800};
constexpr float pageOvershoot = 100;
constexpr float titleWidth = 450;
constexpr float dotsY = -410;

// Places three cells to a row, and each further row 255 lower in y. Slot 4 is column 1 of row 1,
// at (309, 385).
rt::Vec2 slotPosition(int slot) {
    return {119 + 190 * (slot % columns), 640 - 255 * (slot / columns)};
}

// Adds up the player's stars over one region: from mission 11 it covers 11 to 20.
int starsFrom(int startMission) {
    int stars = 0;
    for (int mission = startMission; mission < startMission + missionsPerRegion; ++mission)
        stars += Application::shared()->getUserData()->getScore(mission).stars;
    return stars;
}

// A region is reached when the missions before it are passed and its blocker is unlocked, so index
// 2 needs a highest level of at least 20. The first region is not asked about a blocker.
bool isReached(int regionIndex) {
    const int passed = static_cast<int>(Application::shared()->getUserData()->getMaxLevel());
    return passed >= regionIndex * missionsPerRegion &&
           (regionIndex == 0 || BlockerHelper::getInstance()->getIsUnlocked(regionIndex));
}

MapNavigatorCell* createEmptyCell() {
    MapNavigatorCell* cell = MapNavigatorCell::create();
    if (cell) cell->setEmpty();
    return cell;
}

} // namespace

void MapNavigatorPanel::show() {
    PanelManager::sharePanelManager()->addPanel(create(), PanelManager::NonBlocking);
}

bool MapNavigatorPanel::init() {
    if (!initWithLayout("mapNavigator.json", "action_panel")) return false;
    auto* clip = widget<rt::ui::Panel>("clip_panel");
    if (!clip) return false;
    bindButton("closeBg_btn", noSound, [this] { onTouchClose(); });
    setKey("title_lbf", FontType::FONT_WHITE, "MapNavigator_title", titleWidth);

    rt::FrameCache& frames = rt::FrameCache::shared();
    pageDots = rt::make<ScrollPoints>(frames.find("graphResources/dot1.png"),
                                      frames.find("graphResources/dot2.png"));
    pageDots->setPosition({0, dotsY});
    getActionTarget()->addChild(pageDots);

    clip->setClips(false);
    // The division counts whole regions only: 47 levels give 4 thumbnails, and the 7 levels left
    // over get none.
    clip->addChild(getSmallMapList(DataManager::getAvilibleLevel() / missionsPerRegion));
    return true;
}

rt::Node* MapNavigatorPanel::getSmallMapList(int regions) {
    auto* pages = rt::make<UIPageViewEx>();
    pages->setSize(pageSize);
    pages->setTouchable(true);
    pages->setBoundaryExtension(pageOvershoot);
    pages->onPageTurned = [this, pages] { onPageTurning(*pages); };
    // With 20 regions the pages start at 0, 9 and 18 and hold 9, 9 and 2 of them. With no regions
    // there is no page.
    for (int first = 0; first < regions; first += cellsPerPage)
        pages->addPage(getSmallMapTable(first, std::min(cellsPerPage, regions - first)));
    // No page has been turned yet, so the dots have to be told the count here; later turns go
    // through onPageTurning().
    pageDots->onSizeChanged(pages->currentPage(), pages->pageCount());

    auto* list = rt::make<UILayerEx>();
    list->addChild(pages);
    return list;
}

// Goes through all nine slots whatever the count, so a last page with 2 regions gets 7 fillers. A
// cell that could not be made leaves a gap, and the others keep their places because the position
// depends on the slot alone.
rt::ui::Widget* MapNavigatorPanel::getSmallMapTable(int first, int count) {
    auto* page = rt::make<rt::ui::Panel>();
    for (int slot = 0; slot < cellsPerPage; ++slot) {
        MapNavigatorCell* cell = slot < count ? createCellOfRegion(first + slot) : createEmptyCell();
        if (!cell) continue;
        cell->setPosition(slotPosition(slot));
        page->addChild(cell);
        // Remembered across the pages, fillers included, so that onTouchClose() can switch them
        // off together.
        cells.push_back(cell);
    }
    return page;
}

// Turns an index into its first mission, so index 2 starts at 21. The lock is settled after the
// picture is set, since locking grays that picture.
MapNavigatorCell* MapNavigatorPanel::createCellOfRegion(int index) {
    const int startMission = index * missionsPerRegion + 1;
    MapNavigatorCell* cell = getSmallMapCell(startMission, starsFrom(startMission));
    if (!cell) return nullptr;
    cell->setIndex(index);
    cell->setLock(!isReached(index));
    return cell;
}

MapNavigatorCell* MapNavigatorPanel::getSmallMapCell(int startMission, int stars) {
    MapNavigatorCell* cell = MapNavigatorCell::create();
    if (!cell) return nullptr;
    cell->setStartMissionId(startMission);
    cell->setStarNum(stars, starsPerRegion);
    // The map is asked for a region counted from 1, so index 0 scrolls to region 1. A locked cell
    // has this callback too, but its thumbnail takes no touches.
    cell->callback = [this](MapNavigatorCell& chosen) {
        UIManager::shared()->scrollMapToRegion(chosen.getIndex() + 1);
        onTouchClose();
    };
    return cell;
}

void MapNavigatorPanel::onEnterBegin() {
    BigWhiteActionPanel::onEnterBegin();
    pageDots->setScale(1);
}

void MapNavigatorPanel::onPageTurning(const rt::ui::PageView& pages) {
    SoundHelper::getInstance()->playEffect("PageTurning");
    pageDots->refresh(pages.currentPage(), pages.pageCount());
}

// Serves the close button and a chosen region alike. The cells are switched off before the exit
// begins, so that a tap while the panel leaves cannot scroll the map again or start a second exit.
void MapNavigatorPanel::onTouchClose() {
    SoundHelper::getInstance()->playEffect(closeSound);
    for (rt::ui::Widget* cell : cells) cell->setTouchable(false);
    onExitBegin();
}
