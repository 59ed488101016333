#pragma once

#include "engine/app/IUIEvent.h"
#include "runtime/scene/Layer.h"

#include <map>
#include <optional>

class AppEvent;

namespace rt {
class Armature;
enum class MovementEvent;
} // namespace rt

/// The ground on which the map script builds the world. It draws nothing itself: it hands the script the
/// player's progress and turns the application's news into calls of the script table `Map` (docs/map.md).
///
/// A function that `Map` lacks is reported and skipped; a missing result reads as zero.
class MapBGLayer final : public rt::Layer, public IUIEvent {
public:
    /// Why the progress is handed over again. The first time there is no reason.
    struct Extra {
        std::optional<std::string> event = {};
        std::optional<int> ftueId = {};
    };

    static MapBGLayer* create() { return rt::create<MapBGLayer>(); }
    ~MapBGLayer() override;
    /// Makes the layer known to the script as `Map.node`.
    bool init();

    /// Who is shown on a mission: one of the friends who have come just that far, and for 0 the player. Empty
    /// when there is nobody.
    static std::string chooseFace(int mission);

    /// Calls `Map.init` with the player's progress, unless the map is hidden.
    void initLua(const Extra& extra);
    void updateUI();
    void setControllersEnabled(bool enabled);

    void toRegion(int region);
    unsigned getCurRegion();
    rt::Node* getCurRegionNode();
    void moveBlockerFromRegion(unsigned /*region*/) {}

    /// Both give y-down window rectangles.
    rt::Rect getAreaFor(const std::string& key, int number);
    rt::Rect getAreaForFTUEIndex(int step);
    static unsigned getPlayableMissionID();

    /// `choice` is a value of the script table `Settlement`.
    void onSettlementPanelClosed(int choice);
    void onWayPointAnimateEvent(rt::Armature& armature, rt::MovementEvent type, const std::string& movement);

    void setFunctionName(const std::string& key, const std::string& name) { handlerNames[key] = name; }

    void onUserDataChange(UserDataType type) override;
    void onEnter() override;
    void onExit() override;

private:
    void onServerReply(AppEvent& event);
    void onUpdateNews(AppEvent& event);
    void onRegionUnlocked(AppEvent& event);
    void onLanguageChanged(AppEvent& event);
    void onPurchase(AppEvent& event);

    /// The events that the layer hears while it is in the scene.
    struct Subscription;
    static const Subscription subscriptions[];

    std::map<std::string, std::string> handlerNames;
};
