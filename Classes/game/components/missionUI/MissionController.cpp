/*
 * Passes orders and questions on to the one GameMainLayer it holds, and tells listeners when that
 * layer has entered or gone. initMissionUI creates the layer, showMissionUI plays its entrance and
 * hideMissionUI drops it, in that order. The methods between them share the display reference and
 * test it first, so they may be called at any time. Booster tracking goes to the ledger instead
 * and works without a display.
 */
#include "game/components/missionUI/MissionController.h"

#include "game/components/missionUI/GameMainLayer.h"

// Created at the first call and not deleted here, so the pointer stays valid until the program
// ends.
MissionController* MissionController::getInstance() {
    static auto* instance = new MissionController;
    return instance;
}

// Does nothing while a display exists; hideMissionUI has to come before a new one can be made.
void MissionController::initMissionUI(rt::Node* parent, int zOrder) {
    if (display || !parent) return;
    display = GameMainLayer::create();
    if (display) parent->addChild(display, zOrder);
}

// The caller's function, which may be empty, runs before listeners hear of Entered. Without a
// display it is not called at all, and no event goes out.
void MissionController::showMissionUI(std::function<void()> done) {
    if (!display) return;
    display->setEnterCompleteCallback([this, done = std::move(done)] {
        if (done) done();
        setMissionEvent(Event::Entered);
    });
    display->playEnterAction();
}

void MissionController::hideMissionUI() {
    if (!display) return;
    display->holdForFrame();
    display->remove();
    // Listeners run while display is still set: isShowingMissionUI is true for them, and an
    // initMissionUI from inside one would do nothing.
    setMissionEvent(Event::Hidden);
    display = nullptr;
}

void MissionController::showMissionUIBottom() {
    if (display) display->showBottom();
}

void MissionController::hideMissionUIBottom() {
    if (display) display->hideBottom();
}

rt::Vec2 MissionController::getCollectItemPosition(GridType goal) const {
    return display ? display->getCollectItemPosition(goal) : rt::Vec2(0, 0);
}

rt::Vec2 MissionController::getStepPosition() const {
    return display ? display->getStepPosition() : rt::Vec2(0, 0);
}

rt::Vec2 MissionController::getStarPosition() const {
    return display ? display->getStarPosition() : rt::Vec2(0, 0);
}

rt::Vec2 MissionController::getInfoBgPosition() const {
    return display ? display->getInfoBgPosition() : rt::Vec2(0, 0);
}

rt::Vec2 MissionController::getBoosterBarPosition() const {
    return display ? display->getBoosterBarPosition() : rt::Vec2(0, 0);
}

rt::Rect MissionController::getGridContainerArea() const {
    return display ? display->getGridContainerArea() : rt::Rect();
}

// Null without a display, so callers have to test the result.
rt::ui::Image* MissionController::getCashIcon() const {
    return display ? display->getCashIcon() : nullptr;
}

void MissionController::forbidPayItem(GridType booster) {
    if (display) display->forbidPayItem(booster);
}

void MissionController::activePayItem(GridType booster) {
    if (display) display->activePayItem(booster);
}

void MissionController::cancelUsePayItem(GridType booster) {
    if (display) display->unSelectBooster(booster);
}

void MissionController::onSelecteBooster(bool selected, GridType booster) {
    if (display) display->onSelectBooster(selected, booster);
}

void MissionController::playStepBoosterAction() {
    if (display) display->playStepBoosterAction();
}

// Sorts the call to the ledger by kind. Deselected passes no entry on, so the other arguments have
// no effect there.
void MissionController::boosterTrack(GridType booster, BoosterTrackType kind, int coins, int cash,
                                     int level) {
    const BoosterLedger::Entry entry{booster, coins, cash, level};
    switch (kind) {
    case BoosterTrackType::Bought: return ledger.bought(entry);
    case BoosterTrackType::Selected: return ledger.selected(entry);
    case BoosterTrackType::Deselected: return ledger.deselected();
    case BoosterTrackType::Used: return ledger.used(entry);
    }
}

// The new state is stored before anyone is told. Each listener receives its own id, the one that
// removeMissionEventListener takes; empty listeners are skipped.
void MissionController::setMissionEvent(Event event) {
    missionEvent = event;
    listeners.perform([event](unsigned id, const Listener& listener) {
        if (listener) listener(id, event);
    });
}
