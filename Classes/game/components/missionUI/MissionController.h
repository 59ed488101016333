#pragma once

#include "engine/util/EventContainer.h"
#include "game/components/missionUI/BoosterLedger.h"
#include "game/data/GridType.h"
#include "runtime/scene/Node.h"

#include <functional>

class GameMainLayer;

namespace rt::ui {
class Image;
}

/// The one door between the board and the heads-up display. Without a display, orders do nothing and
/// positions, which are world points, are (0, 0).
class MissionController final {
public:
    enum class Event { Entered = 0, Hidden = 1 };
    enum class BoosterTrackType { Bought = 0, Selected = 1, Deselected = 2, Used = 3 };
    using Listener = std::function<void(unsigned id, Event event)>;

    static MissionController* getInstance();

    void initMissionUI(rt::Node* parent, int zOrder);
    /// Plays the display's entrance, and then calls back.
    void showMissionUI(std::function<void()> done);
    void hideMissionUI();
    bool isShowingMissionUI() const { return display != nullptr; }
    void showMissionUIBottom();
    void hideMissionUIBottom();

    rt::Vec2 getCollectItemPosition(GridType goal) const;
    rt::Vec2 getStepPosition() const;
    rt::Vec2 getStarPosition() const;
    rt::Vec2 getInfoBgPosition() const;
    rt::Vec2 getBoosterBarPosition() const;
    rt::Rect getGridContainerArea() const;
    rt::ui::Image* getCashIcon() const;

    void forbidPayItem(GridType booster);
    void activePayItem(GridType booster);
    void cancelUsePayItem(GridType booster);
    void onSelecteBooster(bool selected, GridType booster);
    void playStepBoosterAction();
    /// For analytics: reports a bought booster once, as used or as left unused.
    void boosterTrack(GridType booster, BoosterTrackType kind, int coins, int cash, int level);

    unsigned addMissionEventListener(Listener listener) { return listeners.add(std::move(listener)); }
    void removeMissionEventListener(unsigned id) { listeners.remove(id); }
    void setMissionEvent(Event event);

private:
    MissionController() = default;

    rt::Ref<GameMainLayer> display;
    Event missionEvent = Event::Hidden;
    EventContainer<Listener> listeners;
    BoosterLedger ledger;
};
