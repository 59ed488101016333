#pragma once

#include <string>

namespace desktop {

/// What a stand-in server answers.
struct Reply {
    enum Status {
        Ok = 200,
        BadRequest = 400,
        Unauthorized = 401,
        NotFound = 404,
        Broken = 500,
        Unavailable = 503
    };

    Status status = Ok;
    std::string body;
};

} // namespace desktop
