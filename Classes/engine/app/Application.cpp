/*
 * Runs the application's life from set-up to release. `setDataManager` must come before `init`,
 * which loads the last player's save and starts the tick; from then on the tick, the listeners and
 * `onLoginResult` use the data manager without a check. `start` makes the scene, which layers then
 * join through `initLayer`.
 */
#include "engine/app/Application.h"

#include "engine/app/AppEvent.h"
#include "engine/app/DataManagerBase.h"
#include "engine/app/Language.h"
#include "engine/app/RootLayer.h"
#include "engine/app/ftue/FTUEManagerBase.h"
#include "engine/social/Social.h"
#include "engine/util/EngineUtil.h"
#include "engine/util/JsonView.h"
#include "runtime/scene/Director.h"

#include <cmath>

namespace {

constexpr const char* listenerName = "Application";
/// After either, the process may be ended without another frame.
constexpr AppEvent::Type lastChances[] = {AppEvent::Background, AppEvent::Exit};

} // namespace

Application::Application() : language(std::make_unique<Language>()) {
    s_application_inst = this;
}

Application::~Application() {
    release();
    // A newer instance may have taken the pointer, and then keeps it.
    if (s_application_inst == this) s_application_inst = nullptr;
}

void Application::init(IUIEvent* ui) {
    uiListener = ui;
    ticker = EngineUtil::createScheduler(0, false, [this](float dt) { update(dt); });
    for (const AppEvent::Type type : lastChances)
        AppEvent::add(type, listenerName, [this](AppEvent*) { dataManager->flush(); });
    if (dataManager->loadWithLastId().empty()) Social::shared()->logout(true);
}

void Application::start() {
    if (!scene) {
        scene = rt::make<rt::Node>();
        rt::Director::shared().runScene(scene);
    }
    // Only forgets the old layers; `unInitLayer` must run before this if they are to be released.
    rootLayers.clear();
}

void Application::initLayer(RootLayer& layer) {
    rootLayers.push_back(&layer);
    layer.initByScene(scene);
}

void Application::unInitLayer() {
    for (; !rootLayers.empty(); rootLayers.pop_back()) rootLayers.back()->releaseByScene(scene);
}

void Application::release() {
    // The tick and the listeners go first, since they use `dataManager` unchecked and would meet
    // null after the reset. The null ticker lets a second call skip this block, as when the
    // destructor follows an explicit release.
    if (ticker) {
        rt::Scheduler::shared().cancelAll(ticker);
        for (const AppEvent::Type type : lastChances) AppEvent::remove(type, listenerName);
        ticker = nullptr;
    }
    unInitLayer();
    scene = nullptr;
    if (dataManager) dataManager->flush();
    dataManager.reset();
}

void Application::setDataManager(std::unique_ptr<DataManagerBase> manager) {
    dataManager = std::move(manager);
}

UserData* Application::getUserData() const {
    return dataManager ? &dataManager->getUserData() : nullptr;
}

void Application::onUserDataChange(UserDataType type) {
    if (uiListener) uiListener->onUserDataChange(type);
    if (saveOnChange && dataManager) dataManager->save();
}

void Application::onAppMessage(const std::vector<AppMessage>& messages) {
    if (uiListener) uiListener->onAppMessage(messages);
}

void Application::onLoginResult(bool succeeded) {
    dataManager->save();
    if (uiListener) uiListener->showFBLoginResult(succeeded);
}

void Application::update(float dt) {
    secondsSinceTick += dt;
    if (secondsSinceTick <= 1) return;
    // Keeps the fraction, so that the ticks do not drift: 0.9 + 0.3 = 1.2 leaves 0.2. A first
    // frame of 3.5 seconds gives one update and leaves 0.5; the other whole seconds are dropped.
    secondsSinceTick -= std::trunc(secondsSinceTick);
    dataManager->update();
}

bool Application::canDropMap() const {
    return !FTUEManagerBase::shared()->isShowing();
}

void Application::onInitGame(ErrorCode, const char*, const rapidjson::Value& reply) {
    gameInited = true;
    dataManager->parse(reply);
}
