/*
 * Starts the game, starts it over and moves the player between title, map and mission, leaving the
 * visible work to the managers. `sharedApp` creates the one application and runs `init`, which
 * loads configuration and texts; `start` then gives the managers their layers and schedules `boot`
 * a moment later. `restart` takes the screens down, clears the caches and comes back through
 * `start`. Entering a mission is a chain of callbacks: load, build the board, show the goal, then
 * play. The login and server answers further down open and close the tips held in `panels`.
 */
#include "game/main/MainApplication.h"

#include "Config.h"
#include "engine/app/DataManager.h"
#include "engine/app/Language.h"
#include "engine/app/UserData.h"
#include "engine/load/RscManifest.h"
#include "engine/social/Social.h"
#include "engine/util/ErrorCode.h"
#include "engine/util/GameSound.h"
#include "engine/util/JsonView.h"
#include "engine/util/SoundHelper.h"
#include "engine/util/TimeAction.h"
#include "game/components/connection/ConnectSeverController.h"
#include "game/components/mapUI/MapBGLayer.h"
#include "game/components/mapUI/MapController.h"
#include "game/components/missionUI/MissionController.h"
#include "game/components/panel/PanelManager.h"
#include "game/components/selectlanguage/SelectLanguageHelper.h"
#include "game/gameui/layer/KeyPadInteractive.h"
#include "game/grid/ItemFactroy.h"
#include "game/main/AlertManager.h"
#include "game/main/EffectManager.h"
#include "game/main/FTUEManager.h"
#include "game/main/GM.h"
#include "game/main/GameManager.h"
#include "game/main/GlobalPanels.h"
#include "game/main/LoadingManager.h"
#include "game/main/TipsManager.h"
#include "game/main/UIManager.h"
#include "game/sdk/SDK.h"
#include "game/sdk/Tracker.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/ArmatureCache.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/render/FrameCache.h"
#include "runtime/render/TextureCache.h"

#include <cstdlib>

namespace {

constexpr float bootDelay = 0.1f;
constexpr float restartDelay = 0.2f;
constexpr float frontBoosterDelay = 1.2f;
// Four hours: 4 * 3600 = 14400 seconds, the same spacing that UIManager uses for its own ad.
constexpr float bootAdInterval = 4 * 3600;

/// From the bottom of the scene to its top. The first call creates the managers.
std::vector<RootLayer*> managers() {
    // `start` passes them to `initLayer` in this same order, so moving an entry changes both the
    // stacking and the order of initialisation.
    return {GameManager::shared(), EffectManager::shared(),  UIManager::shared(),   FTUEManager::shared(),
            TipsManager::shared(), LoadingManager::shared(), AlertManager::shared()};
}

// Access is reported on both paths: after the login has answered, whatever the answer, or at once
// when no login is tried.
void logInAutomatically() {
    Partner::Delegate* provider = Partner::instance()->getCurrentDelegate();
    if (provider && provider->autoLogin && !Social::shared()->isLogined(false) && provider->isAppInstalled())
        Social::shared()->login(true, [](bool, Partner::Action*) { Tracker::onAccess(); });
    else
        Tracker::onAccess();
}

/// Whether the profile or the friends of a new login are still on their way.
bool isAwaitingIdentity() {
    using Item = Social::FetchItems;
    const auto is = [](Item item, Social::FetchStatus status) {
        return Social::shared()->getFetchStatus(item) == status;
    };
    // With the profile fetched and the friends still fetching this is true; once neither is
    // fetching it is false, even if `Reported` is still not fetched.
    return is(Item::Reported, Social::FetchStatus::NotFetched) &&
           (is(Item::Me, Social::FetchStatus::Fetching) || is(Item::Friends, Social::FetchStatus::Fetching));
}

// Runs `bootDelay` after `start`, on a first start and on a restart alike. The ad and the
// automatic login are left out of a restart.
void boot(MainApplication::StartEvent kind) {
    GameSound::init();
    GM::getInstance()->startup();
    UIManager::shared()->onStart();
    if (kind != MainApplication::StartEvent::FirstStart) return;

    if (SDK::canShowAdOnLevel("BootUp")) SDK::showAds(SDK::AdPlacement::BootUp, {}, bootAdInterval);
    logInAutomatically();
}

// Runs when the goal panel has closed. Touch is blocked before the game starts, and the chosen
// boosters are released 1.2 seconds after `startGame` calls back.
void startBoard(int mission) {
    GameSound::playGridBGM(mission);
    UIManager::shared()->onMissionLoadToMission();
    UIManager::shared()->forbidTouch();
    GameManager::shared()->startGame(
        [] { TimeAction::run(frontBoosterDelay, [] { GameManager::shared()->releaseAllFrontBooster(); }); });
}

} // namespace

MainApplication* MainApplication::sharedApp() {
    if (!sharedApplication) {
        // Stored first: the language selection comes back for the application while `init` is running.
        sharedApplication = new MainApplication;
        sharedApplication->init();
    }
    return sharedApplication;
}

void MainApplication::destroyApp() {
    // The pointer is cleared as well, so that `isInited` turns false and a later `sharedApp`
    // builds a new application instead of handing out the released one.
    if (sharedApplication) sharedApplication->release();
    sharedApplication = nullptr;
}

MainApplication::MainApplication() : panels(std::make_unique<GlobalPanels>()) {}

// Defined here because the header only declares GlobalPanels, and the `unique_ptr` needs the
// complete type to delete it.
MainApplication::~MainApplication() = default;

// The order matters: the configuration must be loaded before the current language is read from it,
// and that language decides which text file is loaded.
void MainApplication::init() {
    setDataManager(std::make_unique<DataManager>());
    Config::shared()->load();
    // Without a seed the 48-bit random functions would give the same sequence in every run.
    srand48(static_cast<long>(rt::clock::seconds()));
    // Called for its side effect: the managers exist from here on, but get their layers later, in
    // `start`.
    managers();

    const std::string languageCode = Config::shared()->getCurrentLanguage();
    // A second failure leaves only the assertion's position, and the game goes on with what the tables hold.
    if (!RT_ASSERT(loadInfos(languageCode), "infos load error.") && !loadInfos(languageCode))
        rt::log("%s function:%s line:%d", __FILE__, __func__, __LINE__);
    Application::init(UIManager::shared());
}

DataManager* MainApplication::getDataManager() const {
    // The cast holds because `init` installed a DataManager; installing another type there would
    // break it.
    return static_cast<DataManager*>(Application::getDataManager());
}

// "enUS" reads "infos_enUS.xml". The result is false when the language object rejects the text.
bool MainApplication::loadInfos(const std::string& languageCode) {
    return getLanguage()->LoadXml(DataManager::loadFileCrypto("infos_" + languageCode + ".xml"));
}

void MainApplication::start(StartEvent kind) {
    const bool firstStart = kind == StartEvent::FirstStart;
    RscManifest::shareRscManifest()->startRscModule("map");
    if (firstStart) Config::shared()->start();

    Application::start();
    for (RootLayer* manager : managers()) initLayer(*manager);

    // A restart comes through here too, but goes on with the listeners that the first start
    // registered.
    if (firstStart) {
        Social::shared()->login(false);
        addEvents();
    }
    Tracker::onLogined("selfSever", "");
    // The panel layer is created in UIManager's `onInit`, so this must stay behind the loop that
    // initialises the managers.
    UIManager::shared()->getPanelLayer()->run(rt::act::callAfter(bootDelay, [kind] { boot(kind); }));
}

// Whatever could still ask for a frame or texture is taken down before the caches are cleared, and
// the new start waits 0.2 seconds after that.
void MainApplication::restart() {
    // Switched off again by the "ended" event that `UIManager::onStart` fires once the resources
    // are loaded.
    panels->setLoading(true);
    MapController::getInstance()->clearUp();
    MissionController::getInstance()->hideMissionUI(); // Its buttons would open shops with nothing loaded.
    GameManager::shared()->cleanGame(); // A board left in play would call for effects that are about to go.
    UIManager::shared()->removeTitleLayer(); // It would look for frames that are about to go.
    rt::FrameCache::shared().clear();
    rt::TextureCache::shared().clear();
    rt::ArmatureCache::shared().clear();
    ItemFactroy::getInstance()->setIsBandMaterial(false); // The board's pieces went with the caches.
    SelectLanguageHelper::purge();
    PanelManager::sharePanelManager()->removeAllPanel();
    TimeAction::run(restartDelay, [] { sharedApp()->start(StartEvent::Restart); });
}

// The state is `Transition` only while the map is being put up; `loadToMap` ends it within the
// same call.
void MainApplication::runLoading() {
    LoadingManager::shared()->showOnStartLoadLayer();
    UIManager::shared()->onStartToLoad();
    loadToMap();
}

void MainApplication::loadToMap() {
    UIManager::shared()->onStartLoadToMap();
}

// The mission number is captured by value, since the callbacks run long after this call has
// returned.
void MainApplication::mapToMission(int mission) {
    LoadingManager::shared()->showOnStartLoadLayer();
    UIManager::shared()->onMapToMissionLoad();
    LoadingManager::shared()->loadGamemainSceneResource(mission, [mission] {
        // The board is built while the loading layer still covers it. `startBoard` waits for the
        // goal panel to close, and runs at once if that panel could not be built.
        GameManager::shared()->initGame();
        LoadingManager::shared()->hideOnStartLoadLayer();
        UIManager::shared()->showMissionGoal([mission] { startBoard(mission); });
    });
}

// Panels go first, then the board, then the map comes up. `onMapLoadToMap` also lifts the touch
// block that `startBoard` set.
void MainApplication::missionToMapLoad() {
    UIManager::shared()->onMissionToMapLoad();
    GameManager::shared()->cleanGame();
    SoundHelper::getInstance()->playBGM("def");
    UIManager::shared()->onMapLoadToMap();
}

void MainApplication::exitConfirm() {
    panels->toggleExitQuestion();
}

void MainApplication::pauseGameTime(bool pause) {
    PanelManager* manager = PanelManager::sharePanelManager();
    pause ? manager->pause() : manager->resume();
    // The keypad follows the pause, so a key press cannot act on a game whose panels are paused.
    UIManager::shared()->getKeyPadInteractive()->setKeypadEnabled(!pause);
}

void MainApplication::onLoginResult(bool succeeded) {
    Application::onLoginResult(succeeded);
    // Only `onGetMeAndFriends` and the reply that it asks for close the tip, so that call must be yet to
    // come.
    if (succeeded && isAwaitingIdentity()) panels->requestTip();
}

// The base class says whether it has asked the server for more. If so, the tip stays open and
// `onInitGame` closes it; if not, nothing more is coming and it is closed here.
bool MainApplication::onGetMeAndFriends(const Partner::User& me, const std::vector<Partner::User>& friends) {
    // Copied before the base class runs, because that call may replace the social info it is
    // compared with below.
    const UserData::SocialInfo before = getUserData()->getSocialInfo();
    const bool requested = Application::onGetMeAndFriends(me, friends);
    // The map must follow the save just loaded at once: the server's answer may never come.
    MapBGLayer* map = MapController::getInstance()->getBGLayer();
    if (map && getUserData()->getSocialInfo() != before) map->initLua({.event = "sync"});
    requested ? panels->announceFetched() : panels->closeTips();
    return requested;
}

void MainApplication::onInitGame(ErrorCode error, const char* data, const rapidjson::Value& reply) {
    // Both must hold: a success code with a reply of another shape counts as a failure, and then
    // the base class never sees the reply.
    const bool succeeded = error == ErrorCode::Success && DataManagerBase::isStartOfGameReply(reply);
    if (succeeded) {
        Application::onInitGame(error, data, reply);
        UIManager::shared()->showDailyBonus();
    }
    // Closed on success and failure alike, and before the retry is offered, so that the waiting
    // tip does not stay beside the question.
    panels->closeTips();
    if (!succeeded) panels->offerRetry();
}

void MainApplication::startNetConnect() const {
    ConnectSeverController::getInstance()->setState(ConnectSeverController::State::Connecting);
}

// The result is ignored: a failed connection ends the display just as a successful one does.
void MainApplication::endNetConnect(bool) const {
    ConnectSeverController::getInstance()->setState(ConnectSeverController::State::Ended);
}
