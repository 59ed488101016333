#pragma once

#include "desktop/servers/Account.h"
#include "desktop/servers/LoopbackServers.h"
#include "desktop/servers/Reply.h"

namespace desktop {

/// The commands of the game server, mail included, over one file for each account. One request at a time.
class GameServer final {
public:
    explicit GameServer(std::string directory) : directory_(std::move(directory)) {}

    /// `Game` for a request that names no known command.
    static LoopbackServers::Endpoint endpointOf(JsonView request);
    Reply answer(JsonView request);

private:
    /// Each gives the body of its reply.
    std::string getInfos(JsonView request);
    std::string syncLevels(JsonView request);
    std::string recordResult(JsonView request);
    std::string fillGate(JsonView request);
    std::string addMail(JsonView request);
    std::string getMail(JsonView request);
    std::string deleteMail(JsonView request);

    Account load(const std::string& id) const;
    /// The account, to be written back when the request ends.
    Account& edit(const std::string& id);
    Account& caller(JsonView request) { return edit(request["uid"].asString()); }
    bool storeEdited();
    std::string pathOf(const std::string& id) const;

    std::string directory_;
    std::map<std::string, Account> edited_;
};

} // namespace desktop
