/*
 * Lets panels enter and follows each until it closes, through an exit event that `watch` puts on
 * it. One queue lets its panels in together; the other lines them up by priority and brings in the
 * next when the current one closes. Panels that have to wait for `resume` lie in `held`, which has
 * at most one entry in the blocking queue.
 */
#include "game/components/panel/PanelQueue.h"

#include "game/components/panel/PanelBase.h"

#include <algorithm>
#include <memory>

namespace {

void drop(std::vector<PriorityPanel>& entries, const PanelBase* panel) {
    std::erase_if(entries, [&](const PriorityPanel& entry) { return entry.panel == panel; });
}

template <class T>
T takeFirst(std::vector<T>& list) {
    T first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

} // namespace

void PanelQueue::resume() {
    running = true;
    while (running && !held.empty()) takeFirst(held).panel->enter();
}

void PanelQueue::watch(PanelBase* panel) {
    // The event needs its own id, which exists only once it has been added, so the two share it.
    // By removing itself it keeps a panel that is shown again from being reported twice.
    const auto id = std::make_shared<unsigned>();
    *id = panel->addExitEvent([this, panel, id] {
        panel->removeExitEvent(*id);
        drop(held, panel);
        onPanelExit(panel);
        if (!isShowing() && queueEmptyEvent) queueEmptyEvent();
    });
}

void NonBlockPanelQueue::addPanel(PanelBase* panel, int priority) {
    if (!panel) return;
    showing.emplace_back(panel);
    watch(panel);
    if (running)
        panel->enter();
    else
        held.push_back({panel, priority});
}

void NonBlockPanelQueue::removeAllPanel() {
    for (const rt::Ref<PanelBase>& panel : std::vector(showing))
        if (std::ranges::none_of(held, [&](const PriorityPanel& entry) { return entry.panel == panel; })) {
            onPanelExit(panel);
            panel->exit();
        }
}

void NonBlockPanelQueue::onPanelExit(PanelBase* panel) {
    std::erase(showing, panel);
}

void BlockPanelQueue::addPanel(PanelBase* panel, int priority) {
    if (!panel) return;
    watch(panel);
    // With 5 held and 2 arriving, 5 goes back to waiting and `advance` then holds 2. An equal
    // priority leaves the held panel in place.
    if (!held.empty() && held.front().priority > priority) wait(takeFirst(held));
    wait({panel, priority});
    advance();
}

void BlockPanelQueue::removeAllPanel() {
    waiting.clear();
    if (const rt::Ref<PanelBase> panel = std::exchange(current, nullptr)) {
        // The call may come from one of the panel's own buttons.
        panel->holdForFrame();
        panel->remove();
    }
}

void BlockPanelQueue::resume() {
    // `held` is already empty when the panel enters, so without `current` a panel added during
    // that `enter` would come in as well.
    if (!held.empty()) current = held.front().panel;
    PanelQueue::resume();
}

void BlockPanelQueue::onPanelExit(PanelBase* panel) {
    drop(waiting, panel);
    if (current == panel) current = nullptr;
    advance();
}

void BlockPanelQueue::wait(PriorityPanel entry) {
    const auto place = std::ranges::upper_bound(waiting, entry.priority, {}, &PriorityPanel::priority);
    waiting.insert(place, std::move(entry));
}

void BlockPanelQueue::advance() {
    if (current || !held.empty() || waiting.empty()) return;
    if (!running) return held.push_back(takeFirst(waiting));

    current = takeFirst(waiting).panel;
    current->enter();
}
