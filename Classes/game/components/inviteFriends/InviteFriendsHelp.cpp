/*
 * Chooses whom to show in the panel and remembers whom the player ticked. `candidates` holds
 * friends waiting to be shown, `shownIds` the friend in each filled cell, and `tickedIds` those to
 * invite. `refreshCell` moves friends from the first to the second, and the panel's callbacks then
 * change the third.
 */
#include "game/components/inviteFriends/InviteFriendsHelp.h"

#include "engine/social/Social.h"
#include "game/components/inviteFriends/InviteFriends.h"
#include "game/components/panel/PanelManager.h"

InviteFriendsHelp* InviteFriendsHelp::getInstance() {
    static auto* instance = new InviteFriendsHelp;
    return instance;
}

InviteFriendsHelp::Candidates InviteFriendsHelp::fetchFriends() {
    Social::shared()->fetchFriends([this](const Social::Users& friends, Social::FetchStatus status) {
        if (status != Social::FetchStatus::Fetched) return;
        for (const Partner::User& person : friends)
            if (!person.hasTheApp()) candidates[person.getId()] = person.getName();
    });
    return candidates;
}

void InviteFriendsHelp::addInviteFriendsPanel() {
    // Asked before `refreshCell`, which takes up to four friends out: with three, the map is empty
    // afterwards, yet the callbacks are still needed.
    const bool hasCandidates = !fetchFriends().empty();
    panel = InviteFriends::create();
    if (!panel) return;
    refreshCell();
    if (hasCandidates) {
        panel->selectionCallback = std::bind_front(&InviteFriendsHelp::isInviteFriend, this);
        panel->inviteCallback = [this] { inviteTicked(); };
        panel->moreFriendsCallback = [] { Social::shared()->inviteFriends({}); };
    }
    PanelManager::sharePanelManager()->addPanel(panel, PanelManager::NonBlocking);
}

void InviteFriendsHelp::refreshCell() {
    if (!panel) return;
    panel->setSelectedAllState(false);
    shownIds.clear();
    tickedIds.clear();
    if (candidates.empty()) fetchFriends();

    for (unsigned cell = 0; cell < InviteFriends::cellCount; ++cell) {
        if (candidates.empty()) {
            panel->hideCell(cell);
            continue;
        }
        // Taking friends out lets the next refresh show others: of six, four appear now and two
        // next time, beside two empty seats.
        const auto next = candidates.extract(candidates.begin());
        panel->addCell(cell, next.key(), next.mapped());
        // Friends fill the cells from 0 without gaps, so a position in this list equals the cell's
        // number.
        shownIds.push_back(next.key());
    }
}

void InviteFriendsHelp::isInviteFriend(const std::string& cellName, bool ticked) {
    for (unsigned cell = 0; cell < shownIds.size(); ++cell) {
        if (InviteFriends::cellName(cell) != cellName) continue;
        if (ticked) {
            tickedIds.insert(shownIds[cell]);
        } else {
            tickedIds.erase(shownIds[cell]);
            if (panel) panel->setSelectedAllState(false);
        }
    }
}

void InviteFriendsHelp::inviteTicked() {
    // An empty list is what the button for more friends sends, so it must not go out from here.
    if (tickedIds.empty()) return;
    // Holds on to the panel that asked, since `panel` may refer to a newer one when the answer
    // arrives.
    Social::shared()->inviteFriends(getInviteFriends(), [asking = panel](const Partner::Action* invitation) {
        if (asking && invitation && invitation->succeeded()) asking->close();
    });
}
