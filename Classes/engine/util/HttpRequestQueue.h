#pragma once

#include "runtime/core/Object.h"
#include "runtime/net/Http.h"

/// Fetches a list of addresses strictly one after another. A request on its way holds the queue.
class HttpRequestQueue final : public rt::Object {
public:
    /// Forgets the addresses, the hooks and the last response.
    void clear();
    void doStart();
    /// Goes on after a pause.
    void doContinue();

    /// The whole body arrived, with status 200.
    bool isLastRequestSuccess() const;
    /// Inside `onResponse`, the address that answered. Empty past the end.
    std::string getCurrentURL() const;

    std::vector<std::string> urls;
    std::size_t index = 0;
    int loadedCount = 0;
    bool paused = false;                            ///< A hook sets it to hold the next request back.
    const rt::HttpResponse* lastResponse = nullptr; ///< Null outside `onResponse`.
    int lastResponseCode = 0;

    std::function<void(HttpRequestQueue*, rt::HttpRequest&)> onRequest;
    std::function<void(HttpRequestQueue*, const rt::HttpResponse&)> onResponse;
    std::function<void(HttpRequestQueue*)> onComplete;

private:
    void doNext();
    void onload_file(const rt::HttpResponse& response);

    bool lastTransferComplete = false;
};
