#pragma once

#include "desktop/driver/Player.h"
#include "desktop/host/DataDir.h"
#include "desktop/soak/FaultWatch.h"
#include "desktop/soak/Rounds.h"

class Mission;

namespace desktop::soak {

/// The real game, headless and offline, with a player who has won every level. It goes from one mission
/// straight into the next, without the map.
class Arcade final {
public:
    /// Those of the package and those of the update server.
    static constexpr int levelCount = 230;

    explicit Arcade(const Plan& plan);

    Player& player() { return *player_; }

    /// Makes a level the current mission, and everything that follows a matter of the round's seed alone.
    Mission& load(int level, int round);
    /// Returns when the board has been laid out.
    void enter();
    /// Clears away the mission in whatever state it is.
    void leave();
    /// Throws `Failure` when the game has logged a fault.
    void failOnFault() { faults_.check(); }

private:
    const Plan& plan_;
    Options options_;
    DataDir dataDir_;
    FaultWatch faults_;
    std::optional<Host> host_;
    std::optional<Player> player_;
};

} // namespace desktop::soak
