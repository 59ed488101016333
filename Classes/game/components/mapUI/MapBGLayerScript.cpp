/*
 * Joins the map layer to the script table `Map`, in both directions. Calls from the game go
 * through callMapFunction(), which looks the function up by name and passes `Map` as its first
 * argument. Application events arrive through the `subscriptions` table, which is connected in
 * onEnter() and disconnected in onExit(); the handlers filter them and mostly answer with
 * initLua(), which hands over the progress again. Leaving the scene also destroys the script's
 * map.
 */
#include "game/components/mapUI/MapBGLayer.h"

#include "engine/app/Application.h"
#include "engine/app/DataManagerBase.h"
#include "engine/app/ServerEvent.h"
#include "engine/app/Update.h"
#include "engine/iap/IAP.h"
#include "engine/social/Social.h"
#include "game/components/mapUI/MapController.h"
#include "game/components/mapUI/MapProgressScript.h"
#include "game/components/panel/PanelManager.h"
#include "game/components/settlement/SettlementHelper.h"
#include "game/main/UIManager.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Log.h"
#include "runtime/script/Function.h"

#include <cstdlib>

namespace script = rt::script;

namespace {

/// Stands for the table `Map` among the arguments of a call.
struct MapTable {};

} // namespace

// Lets MapTable travel like an ordinary argument: pushing it puts the global `Map` on the stack,
// so callMapFunction("updateUI") amounts to `Map.updateUI(Map)`, or `Map:updateUI()` in the
// script's own notation.
template <>
struct rt::script::Value<MapTable> {
    static void push(lua_State* L, MapTable) { lua_getglobal(L, "Map"); }
};

namespace {

constexpr const char* listenerName = "MapBG";

// Gives an empty Function when there is no Lua state, no name, no table `Map` or no such field,
// after reporting which of these it was.
script::Function findMapFunction(const std::string& name) {
    lua_State* L = script::state();
    if (!RT_ASSERT(L && !name.empty(), "callMapFunction() lua state and function name must given."))
        return {};

    const script::StackGuard guard(L);
    script::push(L, MapTable{});
    if (!RT_ASSERT(lua_istable(L, -1), "callMapFunction() 'Map' is not a table.")) return {};

    lua_getfield(L, -1, name.c_str());
    script::Function function(L, -1);
    RT_ASSERT(bool(function), ("callMapFunction() 'Map." + name + "' is not a function.").c_str());
    return function;
}

/// Calls a method of `Map`.
template <class Result = void, class... Args>
Result callMapFunction(const std::string& name, const Args&... args) {
    // Looked up afresh for each call, so a function that the script has replaced in `Map` is used
    // from the next call on.
    const script::Function function = findMapFunction(name);
    // Without a usable result the caller gets Result{}: 0 for a region number, a null pointer for
    // a node.
    if constexpr (std::is_void_v<Result>)
        function(MapTable{}, args...);
    else
        return function.call<Result>(MapTable{}, args...).value_or(Result{});
}

// Runs from onExit() and again from the destructor, so `Map:destroy()` has to bear being called
// more than once for the same layer.
void destroyScriptMap() {
    script::runString("Map:destroy()");
}

} // namespace

struct MapBGLayer::Subscription {
    AppEvent::Type type;
    void (MapBGLayer::*handler)(AppEvent&);
};

// Both onEnter() and onExit() walk this table, so a new event needs just a row and a handler. The
// rows share one listener name; an entry is removed by its type together with that name.
const MapBGLayer::Subscription MapBGLayer::subscriptions[] = {
    {AppEvent::ServerReply, &MapBGLayer::onServerReply},
    {AppEvent::UpdateNews, &MapBGLayer::onUpdateNews},
    {AppEvent::RegionUnlocked, &MapBGLayer::onRegionUnlocked},
    {AppEvent::LanguageChanged, &MapBGLayer::onLanguageChanged},
    {AppEvent::PurchaseCompleted, &MapBGLayer::onPurchase},
};

bool MapBGLayer::init() {
    lua_State* L = script::state();
    const script::StackGuard guard(L);
    script::push(L, MapTable{});
    // Without the table the layer is still created, only `Map.node` is not set. The layer is
    // pushed on top of the table, which is why the table is then at -2.
    if (lua_istable(L, -1)) {
        script::push(L, this);
        lua_setfield(L, -2, "node");
    }
    return true;
}

MapBGLayer::~MapBGLayer() {
    destroyScriptMap();
}

void MapBGLayer::onEnter() {
    Layer::onEnter();
    UIManager::shared()->addListener(this);
    // The lambda may hold `each` by reference because the table is static and outlives the layer.
    for (const Subscription& each : subscriptions)
        AppEvent::add(each.type, listenerName, rt::whileAlive(this, [this, &each](AppEvent* event) {
                          (this->*each.handler)(*event);
                      }));
}

void MapBGLayer::onExit() {
    Layer::onExit();
    UIManager::shared()->removeListener(this);
    for (const Subscription& each : subscriptions) AppEvent::remove(each.type, listenerName);
    destroyScriptMap();
}

std::string MapBGLayer::chooseFace(int mission) {
    // A player without an id, for instance before a login has supplied one, falls through to the
    // friends listed for mission 0.
    if (mission == 0)
        if (std::string me = Social::shared()->getMe().get("id"); !me.empty()) return me;

    const std::vector<std::string> friends =
        Application::shared()->getDataManager()->getFriendMaxLevel(mission);
    // The test for an empty list also keeps the remainder from dividing by zero.
    return friends.empty() ? std::string() : friends[lrand48() % friends.size()];
}

// Calls of the script

void MapBGLayer::initLua(const Extra& extra) {
    // On a hidden map the call is dropped, not kept for later. MapController::showMap() therefore
    // marks the map as shown before it makes its first call here.
    if (MapController::getInstance()->isShown()) callMapFunction("init", MapProgress{extra});
}

void MapBGLayer::updateUI() {
    callMapFunction("updateUI");
}

void MapBGLayer::setControllersEnabled(bool enabled) {
    callMapFunction("setControllersEnabled", enabled);
}

void MapBGLayer::toRegion(int region) {
    callMapFunction("moveToRegion", region);
}

unsigned MapBGLayer::getCurRegion() {
    return callMapFunction<unsigned>("getCurRegion");
}

rt::Node* MapBGLayer::getCurRegionNode() {
    // The same script function as in getCurRegion(); the extra `true` makes the difference between
    // a number and a node.
    return callMapFunction<rt::Node*>("getCurRegion", true);
}

rt::Rect MapBGLayer::getAreaFor(const std::string& key, int number) {
    return callMapFunction<rt::Rect>("getAreaFor", key, number);
}

rt::Rect MapBGLayer::getAreaForFTUEIndex(int step) {
    return callMapFunction<rt::Rect>("getAreaForFTUEIndex", step);
}

// Reads the script's data directly, without a layer or a function call. If any part of the path is
// missing, the result is 0.
unsigned MapBGLayer::getPlayableMissionID() {
    lua_State* L = script::state();
    const script::StackGuard guard(L);
    script::pushGlobal(L, "Map.info.playableMID");
    return script::read<unsigned>(L, -1).value_or(0);
}

void MapBGLayer::onSettlementPanelClosed(int choice) {
    callMapFunction("onSettlementPanelClosed", choice);
}

void MapBGLayer::onWayPointAnimateEvent(rt::Armature& armature, rt::MovementEvent type,
                                        const std::string& movement) {
    callMapFunction("onWayPointAnimateEvent", &armature, type, movement);
}

// News

void MapBGLayer::onUserDataChange(UserDataType type) {
    if (type != UserDataType::LevelScores) return;
    const int lastPlayed = SettlementHelper::getInstance()->getSettlementInfo().missionId;
    const int passed = static_cast<int>(Application::shared()->getUserData()->getMaxLevel());
    // A score for the newest mission does not start the map over from here. With 7 missions
    // passed, a settlement for mission 7 is ignored, while one for mission 3 hands the progress
    // over again.
    if (lastPlayed < passed) initLua({.event = "maxLevelChanged"});
}

void MapBGLayer::onServerReply(AppEvent& event) {
    const auto* reply = dynamic_cast<ServerEvent*>(&event);
    // Replies that come in while another screen is up are passed over.
    if (!reply || UIManager::shared()->getState() != UIManager::State::Map) return;
    if (reply->requestType == JSONRequestData::GetInfos ||
        reply->requestType == JSONRequestData::SyncLevelData)
        initLua({.event = "sync"});
}

void MapBGLayer::onUpdateNews(AppEvent& event) {
    const auto* news = dynamic_cast<Update::Event*>(&event);
    if (!news || news->status != Update::DownloadStatus::Finished) return;
    // A finished download that saved no files leaves the map as it is.
    if (news->action && !news->action->savedFiles.empty()) initLua({.event = "update"});
}

void MapBGLayer::onRegionUnlocked(AppEvent& event) {
    const char* region = event.attrCStr("region");
    if (!RT_ASSERT(region != nullptr, "event must contains 'region' field.")) return;

    // The region is turned into a number now and captured by value, because the panels may close
    // long after the event has gone. The layer is not captured either; the controller is asked for
    // it when the time comes.
    PanelManager::sharePanelManager()->addAllExitEvent([news = MapGateNews{std::atoi(region)}] {
        // A restart may have taken the map away in the meantime.
        if (MapController::getInstance()->getBGLayer()) callMapFunction("onUnlockedBlocker", news);
    });
}

void MapBGLayer::onLanguageChanged(AppEvent& event) {
    // The attribute only has to be present; its value is not passed on to the script.
    if (event.attrCStr("language")) callMapFunction("onLanguageChanged");
}

void MapBGLayer::onPurchase(AppEvent& event) {
    const auto* purchase = dynamic_cast<IAP::Event*>(&event);
    if (purchase && purchase->isVerified()) callMapFunction("onIAP", purchase->attr("prodId"));
}
