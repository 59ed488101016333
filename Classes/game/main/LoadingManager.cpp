#include "game/main/LoadingManager.h"

#include "Config.h"
#include "engine/load/LoadModel.h"
#include "game/components/panel/PanelManager.h"
#include "game/gameui/layer/LoadingLayer.h"
#include "runtime/core/Log.h"

namespace {

/// Long enough for whatever covers the wait to be drawn first.
constexpr float loadDelay = 0.1f;

void loadGroup(float delay, std::string group, LoadingManager::Callback done) {
    LoadModel::create()->loadByName(delay, std::move(group), {}, std::move(done));
}

} // namespace

LoadingManager* LoadingManager::shared() {
    static auto* instance = new LoadingManager;
    return instance;
}

void LoadingManager::onInit() {
    rt::log("loading init");
}

void LoadingManager::showOnStartLoadLayer() {
    if (loadingLayer) return;
    loadingLayer = LoadingLayer::create();
    loadingLayer->addExitEvent([this] { loadingLayer = nullptr; });
    PanelManager::sharePanelManager()->addPanel(loadingLayer, PanelManager::NonBlocking);
}

void LoadingManager::hideOnStartLoadLayer() {
    // While the panels wait for the UI resources, the layer is held back and may not be up yet; it must
    // not come up after the wait it was to cover has ended.
    if (loadingLayer) loadingLayer->exit();
}

void LoadingManager::loadUIResource(Callback done) {
    loadGroup(loadDelay, "common",
              [done = std::move(done)] { loadGroup(0, Config::shared()->getCurrentLanguage(), done); });
}

void LoadingManager::loadGamemainSceneResource(int /*mission*/, Callback done) {
    loadGroup(loadDelay, "gamemain", std::move(done));
}

void LoadingManager::loadLanguageResources(Callback done) {
    loadGroup(loadDelay, Config::shared()->getCurrentLanguage(), std::move(done));
}
