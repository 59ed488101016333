/*
 * Reads the command line into a `Plan` and runs the chosen soak command with it. The first word
 * selects an entry of the command table, which supplies the function and the usual count, and the
 * remaining words override the defaults. Bad options and failures that end a run arrive as
 * `Failure` and are printed in one place, in `main`.
 */
#include "desktop/host/Failure.h"
#include "desktop/soak/Commands.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <thread>
#include <vector>

using namespace desktop;
using namespace desktop::soak;

namespace {

struct Command {
    std::string_view name;
    // Returns a number that `main` treats as success only when it is 0.
    int (*run)(const Plan&);
    int usualCount;
    const char* purpose;
};

constexpr Command commands[] = {
    {"missions", soakMissions, 460, "plays missions, half of them impatiently, and inspects the board"},
    {"monkey", soakMonkey, 20000,
     "gives random inputs everywhere, while the store, the providers and the servers fail"},
    {"kills", soakKills, 100, "kills the game and fails its disk while it saves, buys and updates"},
    {"balance", balanceLevels, 9200, "measures the levels and prints content/levels/balance.txt"},
};

void printUsage() {
    std::puts("usage: tools/soak COMMAND [--count N] [--seed S] [--jobs N] [--first ROUND] [--level N] "
              "[--verbose]");
    // Printing through `data()` needs names that end in a null character, as the literals in the
    // table do.
    for (const Command& command : commands) std::printf("  %-10s%s\n", command.name.data(), command.purpose);
}

template <class Number>
void readNumber(const std::string& word, Number& number, Number least) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // `from_chars` stops at the first character that does not belong, so `12x` leaves `end` at the
    // `x`; after a whole number it points at the string's terminator. A number too large for the
    // type sets `error`, and so does a minus sign for an unsigned one.
    if (error != std::errc() || *end || number < least)
        throw Failure("'" + word + "' is no number that fits here");
}

Plan readPlan(const Command& command, std::span<const std::string> words) {
    Plan plan{.command = std::string(command.name),
              .count = command.usualCount,
              .jobs = std::max<int>(std::thread::hardware_concurrency(), 1)};
    for (auto word = words.begin(); word != words.end(); ++word) {
        // On a match this moves `word` on to the value, and the loop then steps past it. The chain
        // of `&&` below stops at the first match, so no other option is compared with the value.
        const auto read = [&](const char* option, auto& number, auto least) {
            if (*word != option) return false;
            if (++word == words.end()) throw Failure(std::string(option) + " needs a number");
            readNumber(*word, number, least);
            return true;
        };
        if (*word == "--verbose")
            plan.verbose = true;
        else if (!read("--count", plan.count, 1) && !read("--seed", plan.seed, 0u) &&
                 !read("--jobs", plan.jobs, 1) && !read("--first", plan.first, 0) &&
                 !read("--level", plan.level, 1))
            throw Failure("unknown option " + *word);
    }
    return plan;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    const std::string name = words.empty() ? "" : words[0];
    const auto* command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands)) {
        printUsage();
        return name == "--help" ? 0 : 1;
    }

    try {
        // The command was found, so there is a first word to skip. The number of findings is not
        // used as the exit status itself, because only its low eight bits would survive and 256
        // would look like success.
        return command->run(readPlan(*command, std::span(words).subspan(1))) == 0 ? 0 : 1;
    } catch (const Failure& failure) {
        std::fprintf(stderr, "soak: %s\n", failure.what());
        return 1;
    }
}
