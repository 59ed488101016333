#pragma once

#include <functional>
#include <string>
#include <vector>

/// Asynchronous HTTP and HTTPS. Certificates are verified, and redirects are followed to HTTPS only.
namespace rt {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::string body;
    std::vector<std::string> headers; ///< Whole lines: "Accept: text/plain".
    /// Seconds to wait for a connection, and for the next byte.
    int timeout = 20;
    /// Seconds for the whole transfer, connection included, however steadily it moves; 0 for no limit.
    double deadline = 0;
};

struct HttpResponse {
    static constexpr int NoResponse = -1;

    /// The transfer was complete and the status is no error. Status and body are delivered in any case.
    bool succeeded = false;
    int status = NoResponse;
    std::string body;
    std::string error; ///< Why it failed, for the log.
    std::string url;   ///< As requested.
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// Calls `done`, which may be empty, exactly once, on the main thread and in a later frame.
void sendHttp(HttpRequest request, HttpCallback done);

/// For a host that simulates the clock: how long the answers to requests take from now on.
void simulateHttpLatency(double seconds);

/// Takes the requests in place of the network; an empty transport gives them back.
using HttpTransport = std::function<void(HttpRequest, HttpCallback done)>;
void setHttpTransport(HttpTransport transport);

/// Whether nobody on the way can alter the answer: the address is HTTPS, or HTTP to this machine.
bool isTrustworthyUrl(const std::string& url);

/// The address without credentials, query or fragment, fit for a log; also when it does not parse.
std::string urlForLog(const std::string& url);

} // namespace rt
