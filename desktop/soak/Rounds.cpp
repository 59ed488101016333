/*
 * Spreads numbered rounds over worker processes and replaces each worker that fails. Workers draw
 * round numbers from a shared counter and note in a shared slot which round they play and what
 * they found. The parent polls for ended children, prints each finding with the command that
 * replays it, and starts a new worker while rounds remain. Shared memory must be mapped before the
 * fork, or parent and child would not see each other's writes.
 */
#include "desktop/soak/Rounds.h"

#include "desktop/host/Failure.h"
#include "runtime/core/Log.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace desktop::soak {
namespace {

constexpr unsigned longestRoundSeconds = 600;
constexpr int mostFindings = 25;
constexpr int progressSteps = 20;
// Round numbers start from 0, so this cannot be mistaken for one.
constexpr int noRound = -1;

struct Progress {
    std::atomic<int> started;
    std::atomic<int> finished;
};

struct Worker {
    pid_t process;
    int round;
    char finding[512];
};

[[noreturn]] void work(const Plan& plan, const std::function<Round()>& prepare, Progress& progress,
                       Worker& self) {
    try {
        // Covers the preparation, and is set anew for each round. A forked child inherits no
        // alarm, so when a launch hangs it is the waiting worker that dies, and the launch follows
        // through its parent-death signal.
        alarm(longestRoundSeconds);
        const Round play = prepare();
        // The atomic increment hands out each index once, even between processes. With a count of
        // 8, indexes 0 to 7 are played and whoever draws 8 or more stops. A round that throws is
        // not counted as finished.
        for (int index; (index = progress.started++) < plan.count; ++progress.finished) {
            alarm(longestRoundSeconds);
            // The number is stored before play begins, so the parent can name the round even after
            // a crash.
            play(self.round = plan.first + index);
        }
    } catch (const Failure& failure) {
        std::snprintf(self.finding, sizeof self.finding, "%s", failure.what());
    }
    // The leak checker runs at exit, and its verdict is the exit status.
    std::exit(*self.finding ? EXIT_FAILURE : EXIT_SUCCESS);
}

} // namespace

std::uint32_t Plan::seedOf(int round) const {
    // Mixes both numbers, so that neighbouring rounds get unrelated seeds while the same pair
    // gives the same seed again.
    std::seed_seq mixer{seed, static_cast<std::uint32_t>(round)};
    std::uint32_t mixed = 0;
    mixer.generate(&mixed, &mixed + 1);
    return mixed;
}

// Asks for just the count that makes one round. The level is left out when it is 0, which the
// option does not accept.
std::string Plan::replayOf(int round) const {
    return rt::format("tools/soak %s --seed %u --first %d --count %d --verbose", command.c_str(), seed, round,
                      countForRound) +
           (level ? " --level " + std::to_string(level) : "");
}

pid_t forkChild() {
    // Output still in the buffers would be copied by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t parent = getpid();
    const pid_t process = fork();
    if (process < 0) throw Failure("cannot start a process");
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that died before the call above would leave this child running on its own.
        if (getppid() != parent) _exit(EXIT_FAILURE);
    }
    return process;
}

std::string describeEnd(int status) {
    if (!WIFSIGNALED(status)) return rt::format("the game ended with status %d", WEXITSTATUS(status));
    return WTERMSIG(status) == SIGALRM ? "the round does not end" : strsignal(WTERMSIG(status));
}

void* allocateShared(std::size_t bytes) {
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw Failure("out of memory");
    return memory;
}

int playRounds(const Plan& plan, const std::function<Round()>& prepare) {
    Progress& progress = sharedArray<Progress>(1)[0];
    const std::span<Worker> workers = sharedArray<Worker>(std::min(plan.jobs, plan.count));
    const auto start = [&](Worker& worker) {
        // The slot is reset before the fork, because the child may write its round number at once.
        worker = {0, noRound, ""};
        const pid_t process = forkChild();
        if (process == 0) work(plan, prepare, progress, worker);
        worker.process = process;
    };
    std::ranges::for_each(workers, start);

    int findings = 0;
    int stepsShown = 0;
    // `waitpid` gives 0 while children run and none has ended, and a negative number once none is
    // left, which ends the loop.
    for (int status = 0, ended; (ended = waitpid(-1, &status, WNOHANG)) >= 0;) {
        if (const int steps = progress.finished * progressSteps / plan.count; steps > stepsShown) {
            stepsShown = steps;
            std::fprintf(stderr, "%d of %d\n", progress.finished.load(), plan.count);
        }
        if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (ended == 0 || status == 0) continue;

        // Takes it that each child of this process is a worker, so callers must have no other
        // children.
        Worker& worker = *std::ranges::find(workers, ended, &Worker::process);
        const std::string cause = *worker.finding ? worker.finding : describeEnd(status);
        // A new worker would most likely fail in the same way before it played anything, so the
        // whole run is given up.
        if (worker.round == noRound) throw Failure("before the first round: " + cause);
        std::printf("round %d: %s\n    %s\n", worker.round, cause.c_str(),
                    plan.replayOf(worker.round).c_str());
        // Moves the counter to the end: workers finish the round they are in and draw no more.
        // Those rounds can still add findings beyond the limit.
        if (++findings == mostFindings) progress.started = plan.count;
        if (progress.started < plan.count) start(worker);
    }
    return findings;
}

} // namespace desktop::soak
