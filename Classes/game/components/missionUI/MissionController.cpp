#include "game/components/missionUI/MissionController.h"

// TODO(unbuilt)

MissionController* MissionController::getInstance() {
static auto* instance = new MissionController;
return instance;
}
void MissionController::initMissionUI(rt::Node*, int) {}
void MissionController::showMissionUI(std::function<void()>) {}
void MissionController::hideMissionUI() {}
void MissionController::showMissionUIBottom() {}
void MissionController::hideMissionUIBottom() {}
rt::Vec2 MissionController::getCollectItemPosition(GridType) const {return {};}
rt::Vec2 MissionController::getStepPosition() const {return {};}
rt::Vec2 MissionController::getStarPosition() const {return {};}
rt::Vec2 MissionController::getInfoBgPosition() const {return {};}
rt::Vec2 MissionController::getBoosterBarPosition() const {return {};}
rt::Rect MissionController::getGridContainerArea() const {return {};}
rt::ui::Image* MissionController::getCashIcon() const {return {};}
void MissionController::forbidPayItem(GridType) {}
void MissionController::activePayItem(GridType) {}
void MissionController::cancelUsePayItem(GridType) {}
void MissionController::onSelecteBooster(bool, GridType) {}
void MissionController::playStepBoosterAction() {}
void MissionController::boosterTrack(GridType, BoosterTrackType, int, int, int) {}
void MissionController::setMissionEvent(Event) {}
