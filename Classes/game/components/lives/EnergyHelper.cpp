/*
 * Creates the lives panel and ties what follows to its callbacks: a refill may close it, and its
 * exit may bring up the video offer. The exit event asks the panel how it was closed, so leaving
 * it by a refill or a request to friends brings no video.
 */
#include "game/components/lives/EnergyHelper.h"

#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "game/components/lives/AddLifePanel.h"
#include "game/components/lives/AdvertisementUI.h"
#include "game/components/panel/PanelManager.h"

namespace {

constexpr unsigned levelsWithoutVideo = 15;

// Asks the SDK last, when lives and level already allow an offer. A player whose highest level is
// 15 gets none; from 16 on one is possible.
bool isVideoDue() {
    const UserData& player = *Application::shared()->getUserData();
    return player.getEnergy() <= 0 && player.getMaxLevel() > levelsWithoutVideo &&
           SDK::canShowAd(SDK::AdPlacement::FyberVideo, static_cast<float>(SDK::getShowAdInterval()));
}

} // namespace

EnergyHelper* EnergyHelper::getInstance() {
    static auto& instance = *new EnergyHelper;
    return &instance;
}

void EnergyHelper::showAddEnergyPanel(bool autoExit) {
    AddLifePanel* panel = AddLifePanel::create();
    if (!panel) return;

    PanelManager* panels = PanelManager::sharePanelManager();
    if (autoExit) panel->setRefillCallback([panel] { panel->onExitBegin(); });
    panel->addExitEvent([panel, panels] {
        if (panel->wasClosedByButton() && isVideoDue())
            panels->addPanel(AdvertisementUI::create(), PanelManager::NonBlocking);
    });
    panels->addPanel(panel, PanelManager::NonBlocking);
}
