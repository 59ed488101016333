#pragma once

#include "engine/util/EventContainer.h"
#include "runtime/scene/Node.h"

#include <functional>

class MapBGLayer;
class MapUILayer;

namespace rt::ui {
class Image;
}

/// Owns the world map: the background that the map script drives, and the bar above it. What is asked of a
/// hidden map waits until it shows again.
class MapController final {
public:
    enum class Event { Shown = 0, BarEntered = 1 };
    using Listener = std::function<void(unsigned id, Event event)>;

    static MapController* getInstance();

    void showMap();
    void hideMap();
    bool isShown() const { return shown; }
    /// Drops both layers, for a restart.
    void clearUp();
    void onAllPanelExit() {}
    void onMissionToMap() {}

    MapBGLayer* getBGLayer() const { return bgLayer; }
    MapUILayer* getUILayer() const { return uiLayer; }

    void scrollMapToRegion(int region);
    void moveBlockerFromRegion(unsigned region);

    /// A listener may remove itself during its call.
    unsigned setMapEventListener(Listener listener) { return listeners.add(std::move(listener)); }
    void removeMapEventListener(unsigned id) { listeners.remove(id); }
    void performMapEventEvent(Event event);
    /// Calls back once, at the next such event.
    void onNextEvent(Event event, std::function<void()> callback);
    /// Calls back now when the map is shown, and otherwise once it is.
    void whenShown(std::function<void()> callback);

    /// The y-down window rectangle of a "waypoint" or an "actButton".
    rt::Rect getAreaFor(const std::string& key, int number) const;
    /// The mission that the map offers for play.
    unsigned getPlayableMissionID() const;
    /// Null while the map is hidden.
    rt::ui::Image* getCashIcon() const;
    rt::ui::Image* getCoinIcon() const;
    /// The world point that wheel chips fly to.
    rt::Vec2 getChipPosition() const;

    void showDailyBonusIcon();
    bool getIsShowDailyBonusIcon() const { return dailyBonusRequested; }

private:
    MapController();

    bool shown = false;
    bool dailyBonusRequested = false;
    rt::Ref<rt::Node> mapNode;
    rt::Weak<MapBGLayer> bgLayer;
    rt::Ref<MapUILayer> uiLayer;
    EventContainer<Listener> listeners;
};
