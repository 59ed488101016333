#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <sys/types.h>
#include <type_traits>

namespace desktop::soak {

/// What the command line asks for. A round depends only on its number and the seed, so it can be played
/// alone.
struct Plan {
    std::string command;
    int first = 0;
    int count = 0;
    std::uint32_t seed = 1;
    int jobs = 1;
    int level = 0; ///< 0 for all.
    bool verbose = false;
    int countForRound = 1; ///< How much of the command line's count makes one round.

    std::uint32_t seedOf(int round) const;
    std::string replayOf(int round) const;
};

/// Plays one round, and throws `Failure` at a finding.
using Round = std::function<void(int number)>;

/// Shares the rounds out among processes of their own, each of which calls `prepare` once: a process holds
/// one game. A finding, a crash or an endless round is printed with its replay, and a new process takes over.
/// Returns how many there were.
int playRounds(const Plan& plan, const std::function<Round()>& prepare);

/// As `fork`, but the child does not outlive its parent.
pid_t forkChild();
/// Why a child has ended, from the status that waiting for it gave.
std::string describeEnd(int status);

void* allocateShared(std::size_t bytes);

/// Zeroed memory, never freed, that the processes of `playRounds` share with their parent.
template <class T>
requires std::is_trivially_destructible_v<T> std::span<T> sharedArray(std::size_t count) {
    return {static_cast<T*>(allocateShared(count * sizeof(T))), count};
}

} // namespace desktop::soak
