/*
 * Draws a region's thumbnail with its missions and stars, or a blank filler. A cell is open from
 * the start; setLock(true) and setEmpty() both end in shutDown(), which nothing here reverses. A
 * tap hands the cell itself to the callback, so the owner can ask for its index.
 */
#include "game/components/mapNavigator/MapNavigatorCell.h"

#include "engine/fontfactory/Font.h"
#include "engine/util/GUIUtil.h"
#include "engine/util/GrayHelper.h"
#include "runtime/core/Log.h"

namespace {

constexpr const char* thumbnail = "bg_img";
constexpr float layoutKeepSeconds = 10;

} // namespace

bool MapNavigatorCell::init() {
    Widget* layout = GUIUtil::getInstance()->getWidgetByName("mapNavigatorCell.json", layoutKeepSeconds);
    if (!layout) {
        rt::logFault("open 'mapNavigatorCell.json' failed!");
        return false;
    }
    addChild(layout);
    setViewRoot(layout);
    // The fonts are kept so that the setters below can change the text later without building it
    // again.
    titleFont = setText("lvTitle_lbf", FontType::FONT_OUTLINE_BLUE, "");
    countFont = setText("count_lbf", FontType::FONT_OUTLINE_BLUE, "");
    bindButton(thumbnail, noSound, [this] { onTouchThumbnail(); });
    // Named in full because LayoutView has a setTouchable() too. This one is the cell's own
    // switch, which onTouchThumbnail() tests.
    Widget::setTouchable(true);
    return true;
}

// The index counts from 0 but names and pictures from 1, so index 0 is "thumbnail_1" with K1.png.
void MapNavigatorCell::setIndex(int regionIndex) {
    index = regionIndex;
    setName(rt::format("thumbnail_%d", index + 1));
    setImage(thumbnail, rt::format("Thumbnails/K%d.png", index + 1));
}

// Shows the first and last mission of the region: 11 reads "Lv11~20".
void MapNavigatorCell::setStartMissionId(int mission) {
    startMission = mission;
    if (titleFont) titleFont->setText(rt::format("Lv%d~%d", mission, mission + missionsPerRegion - 1));
}

void MapNavigatorCell::setStarNum(int stars, int maximum) {
    starNum = stars;
    if (countFont) countFont->setText(rt::format("%d/%d", stars, maximum));
}

void MapNavigatorCell::setLock(bool locked) {
    if (!locked) return;
    GrayHelper::setGrayWithChildren(widget(thumbnail));
    shutDown();
}

void MapNavigatorCell::setEmpty() {
    setShown(thumbnail, true);
    setImage(thumbnail, "graphResources/mapThumbnailCellBg.png");
    shutDown();
}

void MapNavigatorCell::shutDown() {
    LayoutView::setTouchable(thumbnail, false);
    for (const char* name : {"lock_img", "lvTitle_lbf", "count_lbf", "star_img"}) setShown(name, false);
}

// The thumbnail takes touches by itself, so the cell's own switch has to be tested here.
// MapNavigatorPanel turns that off when it closes, which silences further taps.
void MapNavigatorCell::onTouchThumbnail() {
    if (isTouchable() && callback) callback(*this);
}
