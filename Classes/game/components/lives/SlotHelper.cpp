/*
 * Creates the slot panel and hands it to the shared PanelManager as a non-blocking one; the helper
 * keeps no state.
 */
#include "game/components/lives/SlotHelper.h"

#include "game/components/lives/AddASlotPanel.h"
#include "game/components/panel/PanelManager.h"

SlotHelper* SlotHelper::getInstance() {
    static auto& instance = *new SlotHelper;
    return &instance;
}

void SlotHelper::showAddASlotPanel() {
    PanelManager::sharePanelManager()->addPanel(AddASlotPanel::create(), PanelManager::NonBlocking);
}
