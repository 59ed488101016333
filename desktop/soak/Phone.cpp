/*
 * Runs each launch of the game in a child process and carries its outcome back through shared
 * memory. `run` forks and waits, while `launch` builds the game in the child, lets the caller use
 * it and never returns. The storage directory and the start time stay with the parent, so the next
 * launch finds what the last one saved.
 */
#include "desktop/soak/Phone.h"

#include "desktop/bot/Sight.h"
#include "desktop/driver/StartingSave.h"
#include "desktop/host/Failure.h"
#include "runtime/core/Clock.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <sys/wait.h>

namespace desktop::soak {
namespace {

Options madeHeadless(Options options) {
    options.headless = true;
    return options;
}

void photograph(Host& host) {
    const std::string path = std::filesystem::absolute("finding.png");
    host.saveScreenshot(path);
    std::fprintf(stderr, "The screen, at %s, is in %s\n", Sight::take().place().c_str(), path.c_str());
}

} // namespace

Phone::Phone(const Plan& plan, Options options, const std::string& save)
    : plan_(plan), options_(madeHeadless(std::move(options))), dataDir_(options_) {
    std::istringstream text(save);
    // Splits at blanks, so a single setting must not contain one.
    const std::vector<std::string> settings{std::istream_iterator<std::string>(text), {}};
    if (!settings.empty()) writeStartingSave(storage(), settings, options_.startTime);
}

void Phone::run(std::uint32_t seed, const Use& use) {
    options_.seed = seed;
    // Cleared before the fork, since a `killed` left from an earlier launch would excuse a crash
    // in this one.
    outcome_ = {};
    const pid_t process = forkChild();
    if (process == 0) launch(use);

    int status = 0;
    waitpid(process, &status, 0);
    // A written finding says more than the exit status, so it goes first. A bad status is forgiven
    // only after `kill`.
    if (*outcome_.finding) throw Failure(outcome_.finding);
    if (status != 0 && !outcome_.killed) throw Failure(describeEnd(status));
    // The next launch starts a second later than this one ended, so the phone's time never runs
    // backwards.
    options_.startTime = outcome_.time + 1;
}

void Phone::launch(const Use& use) {
    try {
        FaultWatch faults(plan_.verbose);
        {
            Host host(options_, storage());
            Player player(host);
            try {
                use(player, faults);
            } catch (const Failure&) {
                if (plan_.verbose) photograph(host);
                // A fault in the log is likely nearer the cause, so if this throws, its failure
                // replaces the one just caught.
                faults.check();
                throw;
            }
        }
        // Checked again once the player and the host are destroyed, to include faults logged
        // during shutdown.
        faults.check();
    } catch (const Failure& failure) {
        std::snprintf(outcome_.finding, sizeof outcome_.finding, "%s", failure.what());
    }
    outcome_.time = rt::clock::seconds();
    // Leaves without unwinding the stack copied from the parent, whose objects are not the child's
    // to destroy.
    std::exit(EXIT_SUCCESS);
}

void Phone::kill() {
    // Must be stored before the signal, after which nothing more runs in this process.
    outcome_.time = rt::clock::seconds();
    outcome_.killed = true;
    std::raise(SIGKILL);
    std::abort();
}

} // namespace desktop::soak
