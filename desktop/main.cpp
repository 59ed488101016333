/*
 * Parses the arguments, then prints the usage, runs the script through the driver, or plays until
 * the host is over. Errors travel as exceptions to main, which turns them into one line on stderr
 * and exit code 1.
 */
#include "desktop/driver/Driver.h"
#include "desktop/host/DataDir.h"
#include "desktop/host/Failure.h"
#include "desktop/host/Host.h"

#include <cstdio>
#include <vector>

namespace {

void play(const desktop::Options& options) {
    if (options.headless) throw desktop::Failure("--headless needs --script FILE");
    const desktop::DataDir dataDir(options);
    // Built after the data directory and so destroyed before it, which keeps the path in place for
    // the host's whole life.
    desktop::Host host(options, dataDir.path());
    while (!host.isOver()) host.frame();
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        desktop::Options options;
        options.parse(arguments);

        if (options.help)
            std::fputs(desktop::Options::usage, stdout);
        else if (!options.script.empty())
            desktop::Driver(options, arguments).run();
        else
            play(options);
        return 0;
    } catch (const std::runtime_error& failure) {
        std::fprintf(stderr, "tidewyn: %s\n", failure.what());
        return 1;
    }
}
