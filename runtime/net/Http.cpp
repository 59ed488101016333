#include "runtime/net/Http.h"

#include "runtime/core/Worker.h"

#include <curl/curl.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace rt {
namespace {

constexpr std::size_t maxBodyBytes = std::size_t(256) << 20;
constexpr long maxRedirects = 5;
constexpr int firstErrorStatus = 400;

// Frees a C object with its library's function at the end of the scope, which covers the early
// returns below.
template <class T, auto destroy>
using Owned = std::unique_ptr<T, decltype([](T* object) { destroy(object); })>;

/// Empty when the address does not parse.
std::string partOf(const std::string& url, CURLUPart part) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) return {};
    // The string is curl's to free; `owner` does so after the returned copy has been made.
    const Owned<char, curl_free> owner(text);
    return text;
}

bool isLoopback(const std::string& url) {
    const std::string host = partOf(url, CURLUPART_HOST);
    // curl keeps the brackets of an IPv6 host, so they are part of the comparison.
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

// curl passes 1 as the second argument, so `count` alone is the number of bytes.
std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes curl abort with a write error, which caps a body at
    // 256 MiB.
    if (body.size() + count > maxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

void setPolicy(CURL* curl, const HttpRequest& request) {
    // Keeps curl from using signals for its timeouts, which does not suit a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Stricter than the line above: a request may start as plain HTTP, but a redirect to HTTP
    // fails even then.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.timeout));
    // Works with the time below: under one byte a second for `timeout` seconds ends the transfer,
    // while a slow but steady one goes on.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.timeout));
    if (request.deadline > 0) {
        // Rounded up because curl takes 0 as no limit: 0.0004 seconds becomes 1 millisecond, not
        // 0.
        const double milliseconds = std::min(std::ceil(request.deadline * 1000), double(INT_MAX));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(milliseconds));
    }
    // A proxy named by the environment would have a loopback of its own.
    if (isLoopback(request.url)) curl_easy_setopt(curl, CURLOPT_PROXY, "");
}

HttpResponse perform(const HttpRequest& request) {
    HttpResponse response{.url = request.url};
    // These names are reserved never to resolve, and a resolver can take seconds to agree.
    if (partOf(request.url, CURLUPART_HOST).ends_with(".invalid")) {
        response.error = curl_easy_strerror(CURLE_COULDNT_RESOLVE_HOST);
        return response;
    }

    // Left to itself, curl waits for a go-ahead before it sends a long body.
    const Owned<curl_slist, curl_slist_free_all> headers(curl_slist_append(nullptr, "Expect:"));
    const Owned<CURL, curl_easy_cleanup> handle(curl_easy_init());
    CURL* curl = handle.get();
    if (!curl || !headers) {
        response.error = curl_easy_strerror(CURLE_FAILED_INIT);
        return response;
    }
    // Appending to a list that already has a head keeps that head, so `headers` goes on owning the
    // whole list.
    for (const std::string& line : request.headers) curl_slist_append(headers.get(), line.c_str());

    setPolicy(curl, request);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    // curl keeps pointers to the headers and the posted body without copying them, so both must
    // outlive the transfer. `headers` is declared before `handle` and is therefore freed after it.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    if (request.method == HttpMethod::Post) {
        // The explicit size lets a body contain zero bytes; curl would otherwise measure it as a C
        // string.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }

    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // curl reports 0 when no response arrived, and NoResponse then stays. A transfer that breaks
    // off midway can have both a status and an error.
    if (status != 0) response.status = static_cast<int>(status);

    if (result != CURLE_OK)
        response.error = curl_easy_strerror(result);
    else if (status >= firstErrorStatus)
        response.error = "HTTP status " + std::to_string(status);
    else
        response.succeeded = true;
    return response;
}

double simulatedLatency = 0;

HttpTransport& standIn() {
    // Never destroyed, so it can still be used while other statics are torn down at exit.
    static auto& transport = *new HttpTransport;
    return transport;
}

} // namespace

void setHttpTransport(HttpTransport transport) {
    standIn() = std::move(transport);
}

void sendHttp(HttpRequest request, HttpCallback done) {
    if (standIn()) return standIn()(std::move(request), std::move(done));
    // A static initializer runs just once, here before the first job that creates a handle.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);

    // Shared by both functions: the first fills it, the second reads it.
    const auto response = std::make_shared<HttpResponse>();
    Worker::submit([response, request = std::move(request)] { *response = perform(request); },
                   [response, done = std::move(done)] {
                       if (done) done(*response);
                   },
                   simulatedLatency);
}

void simulateHttpLatency(double seconds) {
    simulatedLatency = seconds;
}

bool isTrustworthyUrl(const std::string& url) {
    const std::string scheme = partOf(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && isLoopback(url));
}

std::string urlForLog(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        // A mistyped address is what such a line is read for: keep it, less all that could hold a secret.
        std::string text = url.substr(0, url.find_first_of("?#"));
        if (const std::size_t at = text.rfind('@'); at != std::string::npos) {
            const std::size_t scheme = text.find("://");
            const std::size_t user = scheme < at ? scheme + 3 : 0;
            text.erase(user, at + 1 - user);
        }
        return text;
    }
    for (const CURLUPart part :
         {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS, CURLUPART_QUERY, CURLUPART_FRAGMENT})
        curl_url_set(parsed.get(), part, nullptr, 0);
    char* text = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) return {};
    const Owned<char, curl_free> owner(text);
    return text;
}

} // namespace rt
