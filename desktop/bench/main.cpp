/*
 * Plays two parts. Without arguments it is the parent: it starts copies of itself and of
 * `bench_floor` one after another, collects the samples they print and turns them into figures.
 * With a command it is such a child and runs a single probe, whose samples go to standard output
 * and whose failure becomes the exit status. `Samples` joins the two: `gather` fills it from a
 * child's output, and the `measure` functions then query it by sample name, so gathering has to
 * come first.
 */
#include "Config.h"
#include "desktop/bench/Gauges.h"
#include "desktop/bench/Probes.h"
#include "desktop/host/Failure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numeric>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace desktop;
using namespace desktop::bench;

namespace {

constexpr const char* usage =
    R"(usage: tools/bench               prints the figures that docs/speed.md explains
       tools/bench play LEVEL    prints the samples of one run, which suits a profiler
       tools/bench simulation
       tools/bench growth
)";

/// Boards of seven by seven: a plain one, two with blockers, and one with a boss.
constexpr int drawnLevels[] = {30, 92, 184, 40};

/// What runs have reported, by name.
class Samples final {
public:
    /// Runs a program that lies beside this one, and adds what it reports. Moments count from its start.
    void gather(const std::string& program, std::vector<std::string> arguments);

    /// The least sample that this share of them does not exceed.
    double quantile(const std::string& name, double share) const {
        // Sorts a copy, since `measureGrowth` relies on the stored order. The rank is rounded up:
        // for 480 samples and a share of 0.99, 475.2 becomes 476, which is index 475. The share
        // must be above 0, or the index would fall below the first sample.
        std::vector<double> sorted = all(name);
        std::ranges::sort(sorted);
        return sorted[static_cast<std::size_t>(std::ceil(share * sorted.size())) - 1];
    }
    // With an even count this is the lower of the two middle samples, not their mean: of four
    // samples, the second smallest.
    double median(const std::string& name) const { return quantile(name, 0.5); }
    double most(const std::string& name) const { return quantile(name, 1); }
    double sum(const std::string& name) const { return std::reduce(all(name).begin(), all(name).end()); }

    // In the order of reporting. A name gets its entry only together with a first sample, so the
    // list returned is not empty, which `quantile` depends on.
    const std::vector<double>& all(const std::string& name) const {
        if (!values_.contains(name)) throw Failure("nothing has reported " + name);
        return values_.at(name);
    }

private:
    std::map<std::string, std::vector<double>> values_;
};

// Waits for the child to end before reading. Its output goes to a file and not a pipe, so a child
// that prints a lot cannot block on a full pipe meanwhile.
void Samples::gather(const std::string& program, std::vector<std::string> arguments) {
    // The path becomes `argv[0]`, which moves the caller's first argument to index 1, where the
    // error messages pick it up.
    arguments.insert(arguments.begin(),
                     std::filesystem::canonical("/proc/self/exe").replace_filename(program));
    std::vector<char*> argv;
    // These pointers lead into the strings of `arguments`, which must stay unchanged until the
    // child has been spawned.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::FILE* output = std::tmpfile();
    if (!output) throw Failure("cannot make a temporary file");
    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    posix_spawn_file_actions_adddup2(&redirection, fileno(output), STDOUT_FILENO);

    const double startedAt = nowMs();
    pid_t process = 0;
    // `status` holds the spawn's error number at first, and the child's wait status if the spawn
    // worked. Either way, anything but zero is a failure.
    int status = posix_spawn(&process, argv[0], &redirection, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&redirection);
    if (status == 0) waitpid(process, &status, 0);

    // The child wrote through a duplicate of this descriptor, which shares its file position, so
    // the position is now at the end.
    std::rewind(output);
    char name[64];
    for (double value; std::fscanf(output, "%63s %lf", name, &value) == 2;) {
        // Children report moments on the shared clock: one at 5000 from a child started at 4200 is
        // stored as 800. Durations are kept as they are.
        const bool isMoment = std::string_view(name).ends_with("_at_ms");
        values_[name].push_back(isMoment ? value - startedAt : value);
    }
    // Reading stops at anything else on the output, and the samples after it would be lost unseen.
    const bool isWhole = std::feof(output);
    std::fclose(output);
    if (status != 0) throw Failure(program + " " + arguments[1] + " has failed");
    if (!isWhole) throw Failure(program + " " + arguments[1] + " has printed something other than samples");
}

// Rounds to two decimals and then to five significant digits, so 1234.567 appears as 1234.6. The
// value is returned unrounded, which lets callers nest calls and compute ratios at full precision.
double print(const char* name, double value) {
    std::printf("%s %.5g\n", name, std::round(value * 100) / 100);
    std::fflush(stdout);
    return value;
}

void measureSimulation() {
    Samples run;
    run.gather("bench", {"simulation"});
    const double game = print("sim_game_s", run.sum("game_s"));
    const double processor = print("sim_cpu_s", run.sum("cpu_s"));
    print("sim_speed", game / processor);
}

void measureDrawnPlay() {
    // They take turns, so that whatever else the machine is doing weighs on both.
    Samples floor;
    Samples game;
    for (const int level : drawnLevels) {
        // The floor gets the game's design size and knows nothing of the level. Its four runs add
        // up to 480 frame samples.
        floor.gather("bench_floor", {std::to_string(int(Config::designSize.width)),
                                     std::to_string(int(Config::designSize.height))});
        game.gather("bench", {"play", std::to_string(level)});
    }

    const double floorFrame = print("floor_frame_median_ms", floor.median("frame_ms"));
    print("floor_frame_p99_ms", floor.quantile("frame_ms", 0.99));
    print("cascade_frames", game.all("frame_ms").size());
    print("cascade_frame_median_ms", game.median("frame_ms"));
    // The inner call prints first, so the game's figure stands above its ratio. The slow end of
    // the game's frames is set against the floor's median: 12 ms over 3 ms gives 4.
    print("frame_vs_floor", print("cascade_frame_p99_ms", game.quantile("frame_ms", 0.99)) / floorFrame);
    print("draw_calls", game.most("draw_calls"));
    print("map_frame_median_ms", game.median("map_frame_ms"));
    print("map_frame_p99_ms", game.quantile("map_frame_ms", 0.99));

    const double floorStart = print("floor_start_ms", floor.median("ready_at_ms"));
    print("start_vs_floor", print("start_ms", game.median("ready_at_ms")) / floorStart);
    print("signed_in_ms", game.median("signed_in_at_ms"));

    const double floorMemory = print("floor_memory_mib", floor.median("memory_mib"));
    print("memory_over_floor_mib", print("memory_mib", game.most("memory_mib")) - floorMemory);
}

void measureGrowth() {
    Samples run;
    run.gather("bench", {"growth"});
    // `probeGrowth` reports the heap after round 10 and again after round 100, hence the first and
    // the last sample.
    const double early = print("heap_after_10_mib", run.all("heap_mib").front());
    print("growth_mib", print("heap_after_100_mib", run.all("heap_mib").back()) - early);
}

void measureEverything() {
    double load = 0;
    // Read before the runs add a load of their own.
    getloadavg(&load, 1);
    print("load_average", load);
    measureSimulation();
    measureDrawnPlay();
    measureGrowth();
}

} // namespace

int main(int argc, char** argv) {
    // The windows need no display, unless the user names a driver.
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    // `false` keeps a value that is already set. Children inherit both variables through
    // `environ`.
    setenv("SDL_AUDIODRIVER", "dummy", false);

    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (argc == 1) {
            measureEverything();
        } else if (command == "play" && argc == 3) {
            probePlay(std::atoi(argv[2]));
        } else if (command == "simulation") {
            probeSimulation();
        } else if (command == "growth") {
            probeGrowth();
        } else {
            std::fputs(usage, stdout);
            return command == "--help" ? 0 : 1;
        }
        return 0;
    } catch (const Failure& failure) {
        // Goes to standard error, because a line among the samples would stop the parent's
        // reading.
        std::fprintf(stderr, "bench: %s\n", failure.what());
        return 1;
    }
}
