#include "game/components/mapUI/MapController.h"

// TODO(unbuilt)

MapController* MapController::getInstance() {
static auto* instance = new MapController;
return instance;
}
MapController::MapController() = default;
void MapController::showMap() {}
void MapController::hideMap() {}
void MapController::clearUp() {}
void MapController::scrollMapToRegion(int) {}
void MapController::moveBlockerFromRegion(unsigned) {}
void MapController::performMapEventEvent(Event) {}
void MapController::onNextEvent(Event, std::function<void()>) {}
void MapController::whenShown(std::function<void()>) {}
rt::Rect MapController::getAreaFor(const std::string&, int) const {return {};}
unsigned MapController::getPlayableMissionID() const {return {};}
rt::ui::Image* MapController::getCashIcon() const {return {};}
rt::ui::Image* MapController::getCoinIcon() const {return {};}
rt::Vec2 MapController::getChipPosition() const {return {};}
void MapController::showDailyBonusIcon() {}
