/*
 * Sends the addresses in `urls` one at a time. `doNext` sends the one at `index`, and its response
 * arrives in `onload_file`, which moves `index` on and calls `doNext` again. Past the last address
 * `onComplete` runs instead.
 */
#include "engine/util/HttpRequestQueue.h"

namespace {
constexpr int StatusOk = 200;
}

void HttpRequestQueue::clear() {
    onRequest = nullptr;
    onResponse = nullptr;
    onComplete = nullptr;
    lastResponse = nullptr;
    lastResponseCode = 0;
    urls.clear();
    index = 0;
    loadedCount = 0;
}

void HttpRequestQueue::doStart() {
    index = 0;
    loadedCount = 0;
    doContinue();
}

void HttpRequestQueue::doContinue() {
    paused = false;
    doNext();
}

bool HttpRequestQueue::isLastRequestSuccess() const {
    return lastResponseCode == StatusOk && lastTransferComplete;
}

std::string HttpRequestQueue::getCurrentURL() const {
    return index < urls.size() ? urls[index] : std::string();
}

// Hooks are called through copies, since one may clear the queue.

void HttpRequestQueue::doNext() {
    lastResponse = nullptr;
    // `index` has already moved past the answered address, so `doContinue` goes on with the next
    // one, or with `onComplete` after the last.
    if (paused) return;
    if (index >= urls.size()) {
        if (const auto hook = onComplete) hook(this);
        return;
    }
    rt::HttpRequest request{.url = urls[index]};
    if (const auto hook = onRequest) hook(this, request);
    rt::sendHttp(std::move(request),
                 [queue = rt::Ref(this)](const rt::HttpResponse& response) { queue->onload_file(response); });
}

void HttpRequestQueue::onload_file(const rt::HttpResponse& response) {
    lastResponse = &response;
    lastResponseCode = response.status;
    lastTransferComplete = response.succeeded;
    ++loadedCount;
    if (const auto hook = onResponse) hook(this, response);
    // After a hook has cleared the queue there are no addresses, so `index` stays 0 and `doNext`
    // finds neither a request nor a hook.
    if (index < urls.size()) ++index;
    doNext();
}
