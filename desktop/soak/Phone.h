#pragma once

#include "desktop/driver/Player.h"
#include "desktop/host/DataDir.h"
#include "desktop/soak/FaultWatch.h"
#include "desktop/soak/Rounds.h"

namespace desktop::soak {

/// A phone whose storage and clock outlast the game, which can be launched on it again and again. Each launch
/// is a process of its own, so what it wants to tell must lie in shared memory. A process has one phone at a
/// time.
class Phone final {
public:
    using Use = std::function<void(Player&, FaultWatch&)>;

    /// `save` holds the settings of a starting save, with blanks between; empty for a new installation.
    Phone(const Plan& plan, Options options, const std::string& save);

    const std::string& storage() const { return dataDir_.path(); }

    /// Launches the game, uses it, and ends it in order unless `kill` comes first. Throws `Failure` when the
    /// use does, at a fault in the log, and at a crash.
    void run(std::uint32_t seed, const Use& use);
    /// Ends the running launch, from within, without any warning to the game.
    [[noreturn]] void kill();

private:
    struct Outcome {
        std::int64_t time;
        bool killed;
        char finding[400];
    };

    [[noreturn]] void launch(const Use& use);

    const Plan& plan_;
    Options options_;
    DataDir dataDir_;
    Outcome& outcome_ = sharedArray<Outcome>(1)[0];
};

} // namespace desktop::soak
