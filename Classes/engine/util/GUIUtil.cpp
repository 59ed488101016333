/*
 * Keeps parsed layouts in a map and hands out clones of them. Entries are added by
 * `getWidgetByName`, a repeating timer takes the passed time off each in `age`, and whatever
 * empties the map also stops the timer.
 */
#include "engine/util/GUIUtil.h"

#include "runtime/ui/LayoutReader.h"
#include "runtime/ui/Widget.h"

#include <algorithm>

namespace {
constexpr const char* timerKey = "age";
constexpr float timerInterval = 0.1f;
constexpr float expiredBelow = 1e-8f;
} // namespace

GUIUtil* GUIUtil::getInstance() {
    static auto& instance = *new rt::Ref(new GUIUtil);
    return instance;
}

rt::ui::Widget* GUIUtil::getWidgetByName(const std::string& file, float seconds) {
    if (const auto cached = widgets.find(file); cached != widgets.end()) {
        WidgetInfo& info = cached->second;
        // A request can lengthen an entry's life but not shorten it: with 3 seconds left, asking
        // for 10 gives 10, and asking for 0 leaves 3.
        info.secondsLeft = std::max(info.secondsLeft, seconds);
        return info.widget->clone();
    }

    rt::ui::Widget* widget = rt::ui::readLayout(file);
    if (!widget || seconds < 1) return widget;
    widgets[file] = {widget, seconds};
    rt::Scheduler::shared().every(this, timerKey, timerInterval, [this](float dt) { age(dt); });
    // The cached tree itself stays here, so a caller's changes to its clone do not reach later
    // ones.
    return widget->clone();
}

void GUIUtil::purge(const std::string& file) {
    widgets.erase(file);
    stopTimerIfEmpty();
}

void GUIUtil::purgeAll() {
    widgets.clear();
    stopTimerIfEmpty();
}

void GUIUtil::age(float dt) {
    if (dt < 0) return;
    for (auto& [file, info] : widgets) info.secondsLeft -= dt;
    std::erase_if(widgets, [](const auto& entry) { return entry.second.secondsLeft <= expiredBelow; });
    stopTimerIfEmpty();
}

void GUIUtil::stopTimerIfEmpty() {
    if (widgets.empty()) rt::Scheduler::shared().cancel(this, timerKey);
}
