#pragma once

#include "runtime/core/Object.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class InviteFriends;

/// Suggests friends who do not play yet, four at a time, and invites those whom the player ticks.
class InviteFriendsHelp final {
public:
    /// Names by id.
    using Candidates = std::map<std::string, std::string>;

    static InviteFriendsHelp* getInstance();

    void addInviteFriendsPanel();
    /// Shows the next four candidates, none of them ticked.
    void refreshCell();
    /// Gives those that are known now; a first fetch adds its own later.
    Candidates fetchFriends();

    void isInviteFriend(const std::string& cellName, bool ticked);
    std::vector<std::string> getInviteFriends() const { return {tickedIds.begin(), tickedIds.end()}; }

private:
    InviteFriendsHelp() = default;

    void inviteTicked();

    Candidates candidates;
    std::vector<std::string> shownIds; ///< By cell.
    std::set<std::string> tickedIds;
    rt::Weak<InviteFriends> panel;
};
