#pragma once

#include "runtime/core/Object.h"

#include <map>
#include <string>

namespace rt::ui {
class Widget;
}

/// Keeps layouts for a while, so that a screen which needs one many times reads its file once.
class GUIUtil final : public rt::Object {
public:
    static GUIUtil* getInstance();

    /// A widget tree of the caller's own; null when the file cannot be read. From 1 second up, the layout
    /// stays cached for at least that long.
    rt::ui::Widget* getWidgetByName(const std::string& file, float seconds = 0);

    void purge(const std::string& file);
    void purgeAll();

private:
    struct WidgetInfo {
        rt::Ref<rt::ui::Widget> widget;
        float secondsLeft = 0;
    };

    void age(float dt);
    void stopTimerIfEmpty();

    std::map<std::string, WidgetInfo> widgets;
};
