/*
 * Runs an HTTP server on the loopback address that stands in for the game server, the update
 * files, photos, tracking and promotion. Each route names its endpoint and hands serve a function
 * that makes the reply. Under one mutex, serve records the request, looks up the fault set for
 * that endpoint, and sends the reply whole, damaged or slowly. The public class forwards to Host,
 * whose constructor sets up the routes before it listens and whose destructor stops the listening
 * thread.
 */
#include "desktop/servers/LoopbackServers.h"

#include "desktop/servers/GameServer.h"
#include "runtime/assets/Files.h"

#include "runtime/core/Log.h"

#include <httplib.h>

#include <filesystem>
#include <mutex>
#include <thread>

namespace desktop {
namespace {

using Endpoint = LoopbackServers::Endpoint;
using Behaviour = LoopbackServers::Behaviour;

constexpr const char* address = "127.0.0.1";
constexpr const char* contentType = "application/octet-stream";
// Slow bodies are sent after the handler has returned and released the mutex, so a trickled reply
// occupies one worker while the others go on answering.
constexpr int threadCount = 4;
// The pause before each byte: a body of 300 bytes takes about 30 seconds.
constexpr std::chrono::milliseconds trickleInterval{100};
constexpr const char* garbage = "<html>\x01\xff{\"udata\":[ not what was asked for";
constexpr const char* promotion =
    R"({"status":1,"name":"Pebble Post","message":"Try our other puzzle!","url":"https://games.invalid/pebble-post"})";

constexpr std::pair<std::string_view, Endpoint> endpointNames[] = {{"game", Endpoint::Game},
                                                                   {"login", Endpoint::Login},
                                                                   {"infos", Endpoint::GetInfos},
                                                                   {"sync", Endpoint::SyncLevels},
                                                                   {"result", Endpoint::LevelResult},
                                                                   {"gate", Endpoint::Gate},
                                                                   {"add-mail", Endpoint::AddMail},
                                                                   {"get-mail", Endpoint::GetMail},
                                                                   {"delete-mail", Endpoint::DeleteMail},
                                                                   {"version", Endpoint::UpdateVersion},
                                                                   {"list", Endpoint::UpdateList},
                                                                   {"file", Endpoint::UpdateFile},
                                                                   {"tracking", Endpoint::Tracking},
                                                                   {"promotion", Endpoint::CrossPromotion},
                                                                   {"photo", Endpoint::Photo}};

constexpr std::pair<std::string_view, Behaviour> behaviourNames[] = {{"normal", Behaviour::Normal},
                                                                     {"fail", Behaviour::Fail},
                                                                     {"garbage", Behaviour::Garbage},
                                                                     {"cut", Behaviour::Cut},
                                                                     {"trickle", Behaviour::Trickle}};

template <class T, std::size_t count>
std::optional<T> lookUp(const std::pair<std::string_view, T> (&table)[count], std::string_view wanted) {
    for (const auto& [name, value] : table)
        if (name == wanted) return value;
    return std::nullopt;
}

bool covers(Endpoint group, Endpoint endpoint) {
    // Depends on the order of the enumerators: Game stands for everything declared up to
    // DeleteMail. A new game command declared after it would not be reached through the group.
    return group == endpoint || (group == Endpoint::Game && endpoint <= Endpoint::DeleteMail);
}

/// A file below `root`, and never one outside it.
Reply serveFile(const std::filesystem::path& root, const std::string& relativePath) {
    // Normalizing first exposes a climb hidden in the middle: a/../../x becomes ../x and is
    // refused, while a/../b becomes b. Absolute paths are refused because joining one to root
    // would discard root.
    const auto path = std::filesystem::path(relativePath).lexically_normal();
    if (path.empty() || path.is_absolute() || *path.begin() == "..") return {Reply::NotFound};
    const std::optional<std::string> bytes = rt::files::read((root / path).string());
    return bytes ? Reply{.body = *bytes} : Reply{Reply::NotFound};
}

void write(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, contentType);
}

/// Promises one byte more than there is, sends half, and hangs up.
void writeHalf(const std::string& body, httplib::Response& response) {
    // A body of 6 bytes is announced as 7 and 3 are sent. The lambda holds its own copy of the
    // body, as it runs after the caller's has gone.
    response.set_content_provider(body.size() + 1, contentType,
                                  [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

/// Stops as soon as the client has gone.
void writeSlowly(const std::string& body, httplib::Response& response) {
    response.set_content_provider(body.size(), contentType,
                                  [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      std::this_thread::sleep_for(trickleInterval);
                                      // The library calls again with a higher offset until the
                                      // whole length is sent. A failed write returns false, which
                                      // ends the sending.
                                      return sink.write(body.data() + offset, 1);
                                  });
}

} // namespace

class LoopbackServers::Host final {
public:
    // Absolute paths keep both directories in place if the working directory changes later. The
    // routes must be complete before listen starts the thread that uses them.
    Host(const std::string& dataDirectory, const std::string& packDirectory)
        : game_(std::filesystem::absolute(dataDirectory) / "server"),
          pack_(std::filesystem::absolute(packDirectory)) {
        routeGame();
        routeFiles();
        listen();
    }

    ~Host() {
        // Stopping makes the listening thread return, and joining waits for it, before the members
        // that it uses are destroyed. There is no thread to join when the port could not be bound.
        http_.stop();
        if (listener_.joinable()) listener_.join();
    }

    int port() const { return port_; }

    void setBehaviour(Endpoint group, Behaviour behaviour, int spared) {
        const std::lock_guard lock(mutex_);
        // For a group, each endpoint gets its own count: Game with 2 spared lets two requests of
        // every command through, not two in all. Setting a behaviour replaces the former one and
        // what was left of its count.
        for (const auto& [name, endpoint] : endpointNames)
            if (covers(group, endpoint)) faults_[endpoint] = {behaviour, spared};
    }

    std::vector<Request> requests(Endpoint group) {
        // Requests arrive on the server's threads, so the matching ones are copied out under the
        // lock, in order of arrival.
        const std::lock_guard lock(mutex_);
        std::vector<Request> matching;
        for (const Request& request : record_)
            if (covers(group, request.endpoint)) matching.push_back(request);
        return matching;
    }

private:
    struct Fault {
        Behaviour behaviour = Behaviour::Normal;
        int spared = 0;
    };

    void routeGame() {
        // Read by hand: the library would take the body for a form, and refuse a long one.
        http_.Post("/game", [this](const httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader& read) {
            std::string body;
            read([&](const char* bytes, std::size_t count) {
                body.append(bytes, count);
                return true;
            });
            JsonHelper::Document json;
            json.parse(body);
            // The lambda may refer to json because serve calls it, if at all, before returning.
            serve({GameServer::endpointOf(json.view()), request.target, body}, response,
                  [&] { return game_.answer(json.view()); });
        });
    }

    void routeFiles() {
        // The first two patterns capture the path from res-ver on, so they are served from update
        // itself. The third captures only what follows res/, so its root includes res.
        const std::filesystem::path update = pack_ / "update";
        get("/update/(res-ver/version.txt)", Endpoint::UpdateVersion, std::bind_front(serveFile, update));
        get("/update/(res-ver/filelist.txt)", Endpoint::UpdateList, std::bind_front(serveFile, update));
        get("/update/res/(.+)", Endpoint::UpdateFile, std::bind_front(serveFile, update / "res"));
        get("/photos/(.+)", Endpoint::Photo, std::bind_front(serveFile, pack_ / "photos"));
        get("/trk/rest.php|/reset_badge.php", Endpoint::Tracking, [](auto) { return Reply{.body = "ok"}; });
        get("/prompt.php", Endpoint::CrossPromotion, [](auto) { return Reply{.body = promotion}; });
    }

    /// `answer` is given what the pattern's group has matched.
    void get(const char* pattern, Endpoint endpoint, std::function<Reply(const std::string&)> answer) {
        // The handler outlives this call, so it keeps copies of the endpoint and the answer
        // function. A pattern without a group passes an empty string, which the fixed answers
        // ignore.
        http_.Get(pattern, [=, this](const httplib::Request& request, httplib::Response& response) {
            serve({endpoint, request.target}, response, [&] { return answer(request.matches[1]); });
        });
    }

    void serve(const Request& request, httplib::Response& response, const std::function<Reply()>& answer) {
        // Held while the answer is made, which gives the game server its one request at a time and
        // also guards the record and the faults.
        const std::lock_guard lock(mutex_);
        // Recorded before the fault is applied, so failed requests are listed too.
        record_.push_back(request);

        Fault& fault = faults_[request.endpoint];
        // With Fail and 2 spared, the first two requests are answered normally and the third and
        // later ones fail.
        const Behaviour behaviour = fault.spared > 0 ? Behaviour::Normal : fault.behaviour;
        if (fault.spared > 0) --fault.spared;
        switch (behaviour) {
        case Behaviour::Normal: return write(answer(), response);
        // Fail and Garbage never call answer, so the command has no effect on the accounts. Cut
        // and Trickle do call it: the change is stored even if the client never gets the full
        // reply, and a retry then meets an account that already has it.
        case Behaviour::Fail: return write({Reply::Unavailable}, response);
        case Behaviour::Garbage: return write({.body = garbage}, response);
        case Behaviour::Cut: return writeHalf(answer().body, response);
        case Behaviour::Trickle: return writeSlowly(answer().body, response);
        }
    }

    void listen() {
        http_.new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
        http_.set_tcp_nodelay(true);
        // Each connection closes after one request, so idle clients do not hold on to the few
        // workers.
        http_.set_keep_alive_max_count(1);
        // The library's own options would let another process share the port.
        http_.set_socket_options([this](socket_t socket) { socket_ = socket; });
        // Binding runs the callback above, which fills socket_ for the second listen call. A
        // failure gives a negative number, stored as 0, which isRunning reports as not running.
        port_ = std::max(http_.bind_to_any_port(address), 0);
        if (port_ == 0) return;
        // Its backlog of five is less than a list of friends' photos, and each one too many waits a second.
        ::listen(socket_, SOMAXCONN);

        // The port is already bound and known here, so url is right as soon as the constructor
        // returns.
        listener_ = std::thread([this] { http_.listen_after_bind(); });
        // A stop that came before this point would be lost.
        while (!http_.is_running()) std::this_thread::yield();
    }

    // Guards game_, faults_ and record_.
    std::mutex mutex_;
    GameServer game_;
    std::filesystem::path pack_;
    std::map<Endpoint, Fault> faults_;
    // Grows with each request for as long as the host lives.
    std::vector<Request> record_;
    httplib::Server http_;
    std::thread listener_;
    socket_t socket_ = INVALID_SOCKET;
    int port_ = 0;
};

LoopbackServers::LoopbackServers(const std::string& dataDirectory, const std::string& packDirectory)
    : host_(std::make_unique<Host>(dataDirectory, packDirectory)) {}

// Defined here because the unique_ptr needs the complete Host to delete it.
LoopbackServers::~LoopbackServers() = default;

bool LoopbackServers::isRunning() const {
    return host_->port() != 0;
}

std::string LoopbackServers::url() const {
    // Of use only while isRunning is true; otherwise the port in it is 0.
    return rt::format("http://%s:%d", address, host_->port());
}

void LoopbackServers::setBehaviour(Endpoint endpoint, Behaviour behaviour, int spared) {
    host_->setBehaviour(endpoint, behaviour, spared);
}

std::vector<LoopbackServers::Request> LoopbackServers::requests(Endpoint endpoint) const {
    return host_->requests(endpoint);
}

std::optional<Endpoint> LoopbackServers::endpointNamed(std::string_view name) {
    return lookUp(endpointNames, name);
}

std::optional<Behaviour> LoopbackServers::behaviourNamed(std::string_view name) {
    return lookUp(behaviourNames, name);
}

} // namespace desktop
