#pragma once

#include "game/data/Coordina.h"

#include <vector>

class Mission;

namespace desktop {

/// Judges what can be done on a board at rest by how much nearer it brings the goals. It looks one move ahead
/// and knows nothing of what will fall in, like a fair player.
class Advisor final {
public:
    struct Swap {
        Coordina from;
        Coordina to;
        float worth = 0;
    };

    explicit Advisor(const Mission& mission) : mission_(mission) {}

    /// Every swap that makes a line.
    std::vector<Swap> swaps() const;
    /// Where a booster does the most.
    Coordina bestTarget() const;

private:
    CoordinaList lineUp(Coordina from, Coordina to) const;
    float worthOfMatch(const CoordinaList& matched, Coordina from, Coordina to) const;
    float worthOfHit(Coordina cell, GridType code) const;
    bool isWanted(GridType code) const;
    bool holdsUpGoal(Coordina cell) const;

    const Mission& mission_;
};

} // namespace desktop
