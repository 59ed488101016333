/*
 * Shows, hides and drops the two layers of the map, and answers questions about it for the rest of
 * the game. The first showMap() creates the layers; hideMap() keeps them for the next time, and
 * clearUp() removes them so that the next showMap() starts afresh. The flag `shown` decides
 * whether a request runs at once or waits for the Shown event.
 */
#include "game/components/mapUI/MapController.h"

#include "game/components/mapUI/MapBGLayer.h"
#include "game/components/mapUI/MapUILayer.h"
#include "game/components/panel/PanelManager.h"
#include "game/main/FTUEManager.h"
#include "game/main/GameManager.h"
#include "runtime/core/Log.h"
#include "runtime/scene/Director.h"
#include "runtime/ui/Image.h"

namespace {

enum ZOrder { MapZ = -10, BackgroundZ = 0, BarZ = 1 };

} // namespace

MapController* MapController::getInstance() {
    // Created on first use and never deleted, so the pointer stays valid until the program ends.
    static auto* instance = new MapController;
    return instance;
}

MapController::MapController() : mapNode(rt::make<rt::Node>()) {}

void MapController::showMap() {
    if (shown) return;
    // Set before the layers are built, because MapBGLayer::initLua() does nothing while the map
    // counts as hidden.
    shown = true;
    // Not in the constructor: the controller may be asked about the map before there is a scene.
    if (!mapNode->parent()) GameManager::shared()->addChild(mapNode, MapZ);
    if (!uiLayer) uiLayer = MapUILayer::create();

    // Has to be read before the layer is created below. A new layer gets its progress at once; a
    // returning one gets it after the panels have closed, together with the tutorial's id.
    const bool returning = bgLayer != nullptr;
    if (returning) {
        bgLayer->setControllersEnabled(true);
    } else {
        bgLayer = MapBGLayer::create();
        bgLayer->initLua({});
    }
    if (!bgLayer->parent()) mapNode->addChild(bgLayer, BackgroundZ);
    if (uiLayer && !uiLayer->parent()) mapNode->addChild(uiLayer, BarZ);

    // Raised once both layers are in place, since waiting requests such as scrollMapToRegion() use
    // the background straight away.
    performMapEventEvent(Event::Shown);
    if (returning)
        PanelManager::sharePanelManager()->addAllExitEvent([this] {
            // clearUp() may have dropped the layer while the panels were still open.
            if (bgLayer) bgLayer->initLua({.ftueId = FTUEManager::shared()->getIdForMap(0)});
        });
}

void MapController::hideMap() {
    if (!shown) return;
    shown = false;
    // The two layers are treated differently: the bar leaves the scene but stays owned here, while
    // the background stays in the scene with its controllers switched off.
    if (uiLayer) uiLayer->detach();
    bgLayer->setControllersEnabled(false);
}

void MapController::clearUp() {
    // The member is emptied before the layer is removed, so code that runs during the removal
    // already finds no layer. The map node, the listeners and the daily bonus flag are kept.
    if (bgLayer) std::exchange(bgLayer, nullptr)->remove();
    if (uiLayer) std::exchange(uiLayer, nullptr)->remove();
    shown = false;
}

void MapController::scrollMapToRegion(int region) {
    whenShown([this, region] { bgLayer->toRegion(region); });
}

void MapController::moveBlockerFromRegion(unsigned region) {
    whenShown([this, region] { bgLayer->moveBlockerFromRegion(region); });
}

void MapController::performMapEventEvent(Event event) {
    listeners.perform([event](unsigned id, const Listener& listener) { listener(id, event); });
}

void MapController::onNextEvent(Event awaited, std::function<void()> callback) {
    setMapEventListener([this, awaited, callback = std::move(callback)](unsigned id, Event event) {
        if (event != awaited) return;
        // Removed before the callback runs, so a callback that raises the same event again is not
        // called a second time.
        removeMapEventListener(id);
        callback();
    });
}

void MapController::whenShown(std::function<void()> callback) {
    shown ? callback() : onNextEvent(Event::Shown, std::move(callback));
}

rt::Rect MapController::getAreaFor(const std::string& key, int number) const {
    if (key.empty()) rt::log("MapController::getAreaFor(%s,%d) key not supported.", key.c_str(), number);
    const bool known = key == "waypoint" || key == "actButton";
    // An unknown key or a missing background gives an empty rectangle, without asking the script.
    return known && bgLayer ? bgLayer->getAreaFor(key, number) : rt::Rect();
}

unsigned MapController::getPlayableMissionID() const {
    return MapBGLayer::getPlayableMissionID();
}

rt::ui::Image* MapController::getCashIcon() const {
    return shown && uiLayer ? uiLayer->getIcon("gem") : nullptr;
}

rt::ui::Image* MapController::getCoinIcon() const {
    return shown && uiLayer ? uiLayer->getIcon("coin") : nullptr;
}

rt::Vec2 MapController::getChipPosition() const {
    if (!shown) return {0, 0};
    const rt::ui::Widget* wheel = uiLayer ? uiLayer->getActButton(MapUILayer::PrizeWheel) : nullptr;
    // Without a visible wheel the chips fly to the middle of the window at two thirds of its
    // height: (300, 600) in a window of 600 by 900.
    if (!wheel || !wheel->isVisible()) return {rt::windowSize().width / 2, rt::windowSize().height * 2 / 3};
    // Half the width to the right and half the height down: a wheel of 80 by 60 at (100, 500)
    // gives (140, 470).
    return wheel->worldPosition() + rt::Vec2{wheel->size().width / 2, -wheel->size().height / 2};
}

void MapController::showDailyBonusIcon() {
    // The flag is set even when there is no bar, and it stays set, so the bar is told at most once
    // from here.
    if (!std::exchange(dailyBonusRequested, true) && uiLayer) uiLayer->showDailyBonus();
}
