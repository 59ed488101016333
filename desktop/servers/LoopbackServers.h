#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// Stands in for every server that the game talks to, on one free port of 127.0.0.1, for as long as it lives.
/// Its methods may be called while requests are being served. See docs/servers.md.
class LoopbackServers final {
public:
    /// `Game` stands for all the game server's commands, from `Login` to `DeleteMail`.
    enum class Endpoint {
        Game,
        Login,
        GetInfos,
        SyncLevels,
        LevelResult,
        Gate,
        AddMail,
        GetMail,
        DeleteMail,
        UpdateVersion,
        UpdateList,
        UpdateFile,
        Tracking,
        CrossPromotion,
        Photo
    };

    enum class Behaviour {
        Normal,
        Fail,    ///< Status 503.
        Garbage, ///< Status 200 and bytes that mean nothing.
        Cut,     ///< Status 200, and the connection breaks in the middle of the body.
        Trickle  ///< Status 200, and the body a byte at a time, ten bytes a second: slow, and never still.
    };

    struct Request {
        Endpoint endpoint;
        std::string target; ///< Path and query.
        std::string body;
    };

    /// Accounts are kept below `dataDirectory`. The pack's folder holds update/ and photos/.
    LoopbackServers(const std::string& dataDirectory, const std::string& packDirectory);
    ~LoopbackServers();

    /// False when no port could be had.
    bool isRunning() const;

    /// "http://127.0.0.1:port": the host of tracking, cross-promotion and photos. No address ends in "/".
    std::string url() const;
    std::string gameUrl() const { return url() + "/game"; }
    std::string updateUrl() const { return url() + "/update"; }

    /// Takes effect after `spared` further requests to the endpoint have been answered normally.
    void setBehaviour(Endpoint endpoint, Behaviour behaviour, int spared = 0);
    /// What has been asked of the endpoint, oldest first.
    std::vector<Request> requests(Endpoint endpoint) const;

    /// For scripts: "game", "login", "infos", "sync", "result", "gate", "add-mail", "get-mail",
    /// "delete-mail", "version", "list", "file", "tracking", "promotion", "photo"; and "normal", "fail",
    /// "garbage", "cut", "trickle".
    static std::optional<Endpoint> endpointNamed(std::string_view name);
    static std::optional<Behaviour> behaviourNamed(std::string_view name);

private:
    class Host;
    std::unique_ptr<Host> host_;
};

} // namespace desktop
