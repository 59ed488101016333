#pragma once

#include <mutex>
#include <string>

namespace desktop::soak {

/// Takes the game's log for as long as it lives, and remembers the first fault in it.
class FaultWatch final {
public:
    explicit FaultWatch(bool printsLog);
    ~FaultWatch();

    /// Throws `Failure` when there has been one.
    void check();

private:
    std::mutex mutex_;
    std::string firstFault_;
};

} // namespace desktop::soak
