/*
 * Opens the friend picker as a non-blocking panel and hands its exit state and ticked ids to the
 * caller's answer when it closes.
 */
#include "game/components/showfriends/ShowFriends.h"

#include "Config.h"
#include "game/components/panel/PanelManager.h"
#include "game/components/showfriends/MultiFriendsPanel.h"

void ShowFriends::showMultiFriends(State mode, const std::string& titleKey, Ids excluded, Answer answer) {
    if (Config::isDebug() && Config::at("debug_showFriends_clearUnselectableIds").getBoolean())
        excluded.clear();

    MultiFriendsPanel* panel = MultiFriendsPanel::create(mode, std::move(excluded));
    // A panel that can't be made still answers, as Cancelled with no ids, so the caller isn't left
    // waiting.
    if (!panel) return answer ? answer(State::Cancelled, {}) : void();
    panel->setTitle(titleKey);
    panel->fetchFriends();
    panel->addExitEvent([panel, answer = std::move(answer)] {
        if (answer) answer(panel->getExitState(), panel->getSelectedFriends());
    });
    PanelManager::sharePanelManager()->addPanel(panel, PanelManager::NonBlocking);
}
