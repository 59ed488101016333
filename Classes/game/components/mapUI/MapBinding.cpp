/*
 * Gives the map script its C++ classes and the functions it needs to open panels, show faces, run
 * the tutorial and enter missions. The functions at the top do the work, and the bind functions
 * below attach them to script classes when register_MapBG() runs. Many entries of `MapBG` act on
 * shared managers and not on the layer they are called through. Arguments that a script may leave
 * out are taken as optionals or checked for null before use.
 */
#include "game/components/mapUI/MapBinding.h"

#include "Config.h"
#include "engine/app/UserData.h"
#include "engine/fontfactory/Font.h"
#include "engine/util/FriendPicCache.h"
#include "game/components/blocker/BlockerHelper.h"
#include "game/components/booster/BoosterHelper.h"
#include "game/components/mapUI/MapAnimationNode.h"
#include "game/components/mapUI/MapBGLayer.h"
#include "game/components/mapUI/MapCloudTip.h"
#include "game/components/mapUI/MapController.h"
#include "game/components/mapUI/MapUILayer.h"
#include "game/components/missionready/MissionReadyPanel.h"
#include "game/components/panel/PanelManager.h"
#include "game/main/FTUEManager.h"
#include "game/main/LoadingManager.h"
#include "game/main/MainApplication.h"
#include "game/main/MissionManager.h"
#include "game/main/UIManager.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Log.h"
#include "runtime/scene/Sprite.h"
#include "runtime/script/Binding.h"
#include "runtime/ui/Image.h"

namespace {

using namespace rt::script;
using std::optional;
using std::string;

MapController& map() {
    return *MapController::getInstance();
}

void removeLoading() {
    UIManager::shared()->removeTitleLayer();
    LoadingManager::shared()->hideOnStartLoadLayer();
}

// Gives the panel that was opened, or null if there is none to wait for; openWayPoint() relies on
// this to decide when the mission may appear.
PanelBase* announceBooster(int booster) {
    return BoosterHelper::getInstance()->showUnlockBooster(booster);
}

/// Whether the loaded save may play the mission: one won, or the next unless a gate that the save has not
/// opened stands before it.
bool isWithinReach(int mission) {
    const int won = static_cast<int>(Application::shared()->getUserData()->getMaxLevel());
    // Missions already won can be replayed, whatever the state of the gates.
    if (mission <= won) return true;
    if (mission > won + 1) return false;
    // The gate matters only when the last win completed a region. If a region had 15 levels, 30
    // wins would give region 2 with remainder 0, so mission 31 would need gate 2 open, provided
    // that gates begin at region 2 or earlier. With 31 wins the remainder is 1 and mission 32 is
    // within reach.
    const int region = won / LocalServer::LevelsPerRegion;
    const bool atGate =
        won > 0 && won % LocalServer::LevelsPerRegion == 0 && region >= Config::firstBlockerRegion;
    return !atGate || BlockerHelper::getInstance()->getIsUnlocked(region);
}

void openWayPoint(int mission, int booster) {
    // The map, and the result panel's retry, can lag behind a login that has just loaded another save.
    if (!isWithinReach(mission)) return;
    // Holds the mission by value, since it may run only after the announcement has closed and this
    // function has long returned. The tutorial is taken away just before the mission panel opens,
    // not when the point is tapped.
    const auto showMission = [mission] {
        FTUEManager::shared()->removeFtue();
        MissionReadyPanel::show(mission);
    };
    // Booster 0 means that there is nothing to announce. Without a panel to wait for, the mission
    // is shown at once.
    if (PanelBase* announcement = booster != 0 ? announceBooster(booster) : nullptr)
        announcement->addExitEvent(showMission);
    else
        showMission();
}

void openPanel(optional<string> kind, optional<int> number, optional<int> booster) {
    const int n = number.value_or(0);
    if (n < 1) rt::log("tolua_MapBG_openPanel() %s,%d", kind.value_or("").c_str(), n);

    // A missing kind compares unequal to each of these names, so such a call opens nothing.
    if (kind == "blocker") BlockerHelper::getInstance()->showUnlockBlocker(n);
    if (kind == "waypoint") openWayPoint(n, booster.value_or(0));
    if (kind == "booster") announceBooster(n);
}

void showPhoto(optional<string> uid, rt::Node* target, Function stillWanted) {
    // A missing uid and "0" both stand for the player. Because of value_or, `*uid` is reached only
    // when there is a uid.
    const string id = uid.value_or("0") == "0" ? MapBGLayer::chooseFace(0) : *uid;
    // chooseFace() can come back with nobody, and then the target keeps what it shows.
    if (id.empty()) return;

    FriendPicCache::StillWanted ask;
    if (stillWanted)
        ask = [stillWanted](rt::Sprite* photo) mutable {
            // The exchange empties the held Function before the call, which lets go of the
            // script's function as soon as it has been asked; hence the lambda is mutable. An
            // answer that is not a boolean counts as no.
            return std::exchange(stillWanted, {}).call<bool>(photo).value_or(false);
        };
    // The cast picks the matching overload of initWithId(). A null target, or a node that is
    // neither image nor sprite, fails both casts and is left alone.
    if (auto* image = dynamic_cast<rt::ui::Image*>(target))
        FriendPicCache::shared()->initWithId(id, image, ask);
    if (auto* sprite = dynamic_cast<rt::Sprite*>(target))
        FriendPicCache::shared()->initWithId(id, sprite, ask);
}

void setWayPointArmatureEvent(MapBGLayer* self, rt::Armature* armature) {
    if (!self || !armature) return;
    // Replaces the handler that the armature had. With `self` bound in front, the remaining
    // parameters are those of onWayPointAnimateEvent(), which passes them on to the script.
    armature->animation().onMovementEvent =
        rt::whileAlive(self, std::bind_front(&MapBGLayer::onWayPointAnimateEvent, self));
}

void startTutorial() {
    // The wait for the panels may have ended in a restart, or in a mission.
    if (!map().isShown()) return;
    FTUEManager::shared()->onEnterMap([](int step) { return map().getBGLayer()->getAreaForFTUEIndex(step); });
    // Debug tools left open would lie over the lesson's target, and the lesson over their close button.
    if (MapUILayer* bar = map().getUILayer(); bar && FTUEManager::shared()->isShowing()) bar->closeCheats();
}

// Works on the raw Lua stack because the number of results depends on the command: "id" returns
// one value and the others none. The command is read at index 2 and its number at index 3, where a
// missing number counts as 0.
int ftue(lua_State* L) {
    const optional<string> command = read<string>(L, 2);
    // The tutorial waits until the panels have closed, so startTutorial() has to check again
    // whether the map is shown.
    if (command == "show") PanelManager::sharePanelManager()->addAllExitEvent(startTutorial);
    if (command != "id") return 0;
    push(L, FTUEManager::shared()->getIdForMap(read<int>(L, 3).value_or(0)));
    return 1;
}

void enterMission(optional<int> id) {
    // An empty optional compares less than any number, so a missing id fails the first test and is
    // never dereferenced. The switch to the mission happens only if missionParse() succeeds.
    if (id > 0 && MissionManager::sharedManager()->missionParse(*id))
        MainApplication::sharedApp()->mapToMission(*id);
}

void bindBackground(lua_State* L) {
    Class<MapBGLayer, rt::Layer>(L, "MapBG")
        .def("setFunctionName",
             [](MapBGLayer* self, optional<string> key, optional<string> name) {
                 if (self && key && name) self->setFunctionName(*key, *name);
             })
        .def("removeLoading", removeLoading)
        .def("openPanel", openPanel)
        .def("showPhoto", showPhoto)
        .def("setWayPointArmatureEvent", setWayPointArmatureEvent)
        .def("ftue", ftue)
        .def("enterMission", enterMission)
        .def("isShown", [] { return map().isShown(); })
        .def("canDropMap", [] { return Application::shared()->canDropMap(); })
        .def("currentFtue", [] { return FTUEManager::shared()->getCurrentId(); })
        .def("isFtueDone", [](int step) { return Application::shared()->getUserData()->isFtueDone(step); })
        .def("withdrawFtue", [] { FTUEManager::shared()->withdrawFtue(); });
}

void bindAnimationNode(lua_State* L) {
    using Node = MapAnimationNode;
    // Shared by the method and the writable property, so assigning `status` follows the same rules
    // of pausing and resuming as calling setStatus().
    const auto setStatus = [](Node* self, Node::Status status) { return self && self->setStatus(status); };
    Class<Node, rt::Node>(L, "MapAnimationNode")
        .set("Loading", Node::Loading)
        .set("Done", Node::Done)
        .set("Idle", Node::Idle)
        .set("Paused", Node::Paused)
        .set("Resume", Node::Resume)
        .def("new",
             [L] {
                 // A new node has no parent to hold it yet, so it is handed to retainForScripts()
                 // before the script receives it.
                 Node* node = rt::make<Node>();
                 retainForScripts(L, node);
                 return node;
             })
        .def("load",
             [](Node* self, rt::ui::Widget* widget, Node::Callback loaded) {
                 // Without a widget nothing starts, and `loaded` is not called.
                 if (self && widget) self->loadWithWidget(widget, std::move(loaded));
             })
        .def("setStatus", setStatus)
        .property("status", &Node::getStatus, setStatus)
        .def("pauseAll", [](Node* self) { return self && self->pauseAll(); })
        .def("resumeAll", [](Node* self) { return self && self->resumeAll(); })
        .def("unload", [](Node* self) {
            // Returns the node itself, so that the script can chain a further call.
            if (self) self->unload();
            return self;
        });
}

void bindCloudTip(lua_State* L) {
    Class<MapCloudTip, rt::ui::Canvas>(L, "MapCloudTip")
        .def("create", MapCloudTip::create)
        .def("show", [](MapCloudTip* self, optional<string> title, optional<string> intro) {
            if (self) self->show(title.value_or(""), intro.value_or(""));
        });
}

void bindBar(lua_State* L) {
    Class<MapUILayer, rt::Layer>(L, "MapUI")
        .def("getFontLabel",
             [](optional<string> name) {
                 // There is no bar before the map is first shown or after clearUp(), so each
                 // function here asks the controller anew and copes with null.
                 const MapUILayer* bar = map().getUILayer();
                 return bar && name ? bar->getFontLabel(*name) : nullptr;
             })
        .def("getWidget", [] { return map().getUILayer() ? map().getUILayer()->getWidget() : nullptr; })
        .def("onTouchActButton", [](rt::ui::Widget* button) {
            if (map().getUILayer() && button) map().getUILayer()->onTouchActButton(button);
        });
}

} // namespace

void register_MapBG(lua_State* L) {
    bindBackground(L);
    bindAnimationNode(L);
    bindCloudTip(L);
    bindBar(L);
}
