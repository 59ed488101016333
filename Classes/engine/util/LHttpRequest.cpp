/*
 * Collects the settings of one HTTP request through chained setters and hands them to
 * `rt::sendHttp`.
 */
#include "engine/util/LHttpRequest.h"

LHttpRequest::LHttpRequest(std::string url, rt::HttpCallback callback)
    : callback(std::move(callback)), request{.url = std::move(url)} {}

LHttpRequest& LHttpRequest::setPostData(std::string data) {
    request.method = rt::HttpMethod::Post;
    request.body = std::move(data);
    return *this;
}

LHttpRequest& LHttpRequest::setDeadline(double seconds) {
    request.deadline = seconds;
    return *this;
}

LHttpRequest& LHttpRequest::send() {
    // Neither member is moved from, so the object can send the same request again.
    rt::sendHttp(request, callback);
    return *this;
}
