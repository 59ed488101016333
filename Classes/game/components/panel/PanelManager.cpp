/*
 * Routes each new panel to one of two queues and calls waiting callbacks when neither has a panel
 * left. Both queues report here when they run empty, and a report runs the callbacks only if the
 * other queue is empty too. A one-shot callback is dropped before it runs, while a repeating one
 * stays until it is removed by its pointer.
 */
#include "game/components/panel/PanelManager.h"

#include <algorithm>

PanelManager* PanelManager::sharePanelManager() {
    static auto* instance = new PanelManager;
    return instance;
}

PanelManager::PanelManager() {
    nonBlockingQueue.addQueueEmptyEvent([this] { checkIsPanelQueueEmptyAndExecuteEvent(); });
    blockingQueue.addQueueEmptyEvent([this] { checkIsPanelQueueEmptyAndExecuteEvent(); });
}

bool PanelManager::addPanel(PanelBase* panel, ShowMode mode) {
    if (!panel) return false;
    if (mode == NonBlocking)
        nonBlockingQueue.addPanel(panel, mode);
    else
        blockingQueue.addPanel(panel, mode);
    return true;
}

void PanelManager::removeAllPanel() {
    // The blocking queue is emptied first, so it has nothing current or waiting when the last
    // non-blocking panel exits and the empty check runs.
    blockingQueue.removeAllPanel();
    nonBlockingQueue.removeAllPanel();
}

bool PanelManager::isPanelShowing() const {
    return nonBlockingQueue.isShowing() || blockingQueue.isShowing();
}

void PanelManager::pause() {
    nonBlockingQueue.pause();
    blockingQueue.pause();
}

void PanelManager::resume() {
    nonBlockingQueue.resume();
    blockingQueue.resume();
}

void PanelManager::addAllExitEvent(Callback callback) {
    if (!callback) return;
    if (isPanelShowing())
        exitEvents.push_back({std::make_shared<Callback>(std::move(callback)), true});
    else
        callback();
}

void PanelManager::addAllExitEvent(std::unique_ptr<Callback> callback) {
    if (!callback || !*callback) return;
    // This copy shares ownership, so a callback that removes itself below is not destroyed while
    // it runs.
    const ExitEvent event{std::move(callback), false};
    exitEvents.push_back(event);
    if (!isPanelShowing()) (*event.callback)();
}

void PanelManager::removeAllExitEvent(const Callback* callback) {
    std::erase_if(exitEvents, [&](const ExitEvent& event) { return event.callback.get() == callback; });
}

void PanelManager::checkIsPanelQueueEmptyAndExecuteEvent() {
    if (!isPanelShowing()) performAllExitEvent();
}

void PanelManager::performAllExitEvent() {
    // The one-shots go before any runs: a nested run must not repeat them, and one added meanwhile must stay.
    const std::vector<ExitEvent> snapshot = exitEvents;
    std::erase_if(exitEvents, [](const ExitEvent& event) { return event.oneShot; });
    // The snapshot shares ownership too: an event removed during this pass still runs in it.
    for (const ExitEvent& event : snapshot) (*event.callback)();
}
