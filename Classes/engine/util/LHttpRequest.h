#pragma once

#include "runtime/net/Http.h"

/// One request: a GET, or a POST once it has a body. It may go out of scope as soon as it is sent.
class LHttpRequest final {
public:
    explicit LHttpRequest(std::string url, rt::HttpCallback callback = {});

    LHttpRequest& setPostData(std::string data);
    /// Seconds for the whole transfer; none by default.
    LHttpRequest& setDeadline(double seconds);
    LHttpRequest& send();

    /// Is given every response, failed or not, on the main thread. May be empty.
    rt::HttpCallback callback;

private:
    rt::HttpRequest request;
};
