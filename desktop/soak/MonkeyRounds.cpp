/*
 * Plays rounds of random inputs against the game and reports which places they reached. A round
 * draws its locale, frame size and debug flag from its own seed, then launches the game on one
 * phone again and again until its share of inputs is used up. Each launch is a separate process,
 * in which `roam` mixes changes of weather, inputs and checks, and now and then sends the game
 * home. The counts lie in a `Diary` in shared memory, so they outlast a launch that crashes or is
 * killed.
 */
#include "desktop/soak/Commands.h"

#include "desktop/bot/WayHome.h"
#include "desktop/host/Failure.h"
#include "desktop/soak/Monkey.h"
#include "desktop/soak/Phone.h"
#include "desktop/soak/Weather.h"
#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "game/components/missionUI/MissionController.h"
#include "game/data/GridType.h"
#include "game/main/UIManager.h"
#include "runtime/core/Log.h"
#include "runtime/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace desktop::soak {
namespace {

constexpr int inputsInRound = 2500;
// The dice are thrown anew before each input, so a full round of 2500 sees about 125 changes of
// weather and ten clearings.
constexpr int inputsForEachChangeOfWeather = 20;
constexpr int inputsForEachClearing = 250;
constexpr int inputsForEachWayHome = 400;
constexpr int waysHomeForEachRelaunch = 8;
constexpr int mostMishapsAtLaunch = 6;
constexpr int roundsForEachDebugPackage = 8;

// Rounds take these in turn by number: with eleven saves, round 13 takes index 13 % 11 = 2, the
// one with `levels=7`.
constexpr const char* startingSaves[] = {
    "",
    "levels=2 cash=0 coin=0 energy=0",
    "levels=7 cash=40 coin=2000",
    "levels=12 stars=1 cash=3 coin=100 energy=1",
    "levels=20 stars=3 cash=500 coin=9000",
    "levels=25 cash=100 coin=500 turntableChips=3",
    R"(levels=30 stars=1 cash=12 booster={"-1010":3,"-1011":3,"-1012":3,"-1020":3,"-1021":3,"-1030":2})",
    "levels=40 stars=2 cash=0 energy=2 ftue=[12,91,111,131,141,151,261]",
    R"(levels=95 cash=900 coin=50000 isPermanentBoosterAvailable=true booster={"-1013":5,"-1022":5,"-1023":5,"-1031":5,"-1032":5} ftue=[12,91,111,131,141,151,261])",
    "levels=219 stars=3 cash=200 coin=3000 ftue=[12,91,111,131,141,151,261]",
    "levels=220 stars=3 cash=60 ftue=[12,91,111,131,141,151,261]"};
constexpr const char* locales[] = {"en_US", "es_ES", "ar_SA"};
constexpr rt::Size frameSizes[] = {{684, 1024}, {768, 1024}, {540, 1170}};

/// What a round has done, kept where its launches and the report can all reach it.
struct Diary {
    // Holds a plain array, since the heap memory of a string would belong to one process only.
    struct Visit {
        char place[40];
        int inputs;
    };

    void note(const std::string& place) {
        for (Visit& visit : visits) {
            // A slot without inputs is free and takes the name, so that the comparison below
            // matches it. The copy writes no terminator and relies on the zeroed memory for one. A
            // name must be shorter than 40 characters to match, and once all 80 slots are taken a
            // new place goes uncounted.
            if (visit.inputs == 0) place.copy(visit.place, sizeof visit.place - 1);
            if (visit.place != place) continue;
            ++visit.inputs;
            return;
        }
    }

    int inputs;
    int launches;
    int waysHome;
    Visit visits[80];
};

void checkBalances() {
    const UserData& player = *Application::shared()->getUserData();
    const auto check = [](const std::string& name, double balance) {
        // NaN does not compare as below zero, so finiteness needs a test of its own.
        if (!std::isfinite(balance) || balance < 0)
            throw Failure(rt::format("the player has %g %s", balance, name.c_str()));
    };
    check("coins", player.getCoin());
    check("cash", player.getCash());
    check("chips", player.getTurntableChips());
    check("lives", player.getEnergy());
    // Negative, and so a finding, when the player has more lives than the maximum.
    check("room for lives", player.getMaxEnergy() - player.getEnergy());
    for (GridType id = GridCode::preGameRocketCrossAndBomb; id <= GridCode::inGameClip; ++id)
        check("of booster " + std::to_string(id), player.getBoosterNumber(id));
}

/// True while the debug tools' sample of a mission's display lies over the title or the map, its bars on the
/// screen or still sliding in. Unlike a mission's own display, it is shown among the panels.
bool showsSampleDisplay() {
    const rt::Node* panels = UIManager::shared()->getPanelLayer();
    // Climbs from the icon through its parents; with no icon the answer is false.
    for (const rt::Node* node = MissionController::getInstance()->getCashIcon(); node; node = node->parent())
        if (node == panels) return true;
    return false;
}

/// The debug package's "Enter mission" takes the title away for good, and so does its sample of a mission's
/// display, which lies over the title's Play button or the map's bar: a developer launches again.
bool tookDebugShortcut(const Sight& sight) {
    if (sight.screen == "title" && std::ranges::count(sight.panels, "MissionReadyPanel") > 0) return true;
    return (sight.screen == "title" || sight.screen == "map") && showsSampleDisplay();
}

/// One launch, until the round's inputs are used up, the game has quit, or chance ends it.
void roam(const Plan& plan, Phone& phone, Player& player, FaultWatch& faults, Diary& diary,
          std::uint32_t seed) {
    Dice dice(seed);
    Host& host = player.host();
    const auto tell = [&](const std::string& deed) {
        if (plan.verbose) std::fprintf(stderr, "> %d %s\n", diary.inputs, deed.c_str());
    };
    // A launch is a fresh process with a host of its own, so the mishaps of the last one are gone
    // and a few new ones are drawn before the first input.
    for (int mishaps = dice.below(mostMishapsAtLaunch); mishaps > 0; --mishaps)
        tell(weather::change(host, dice));

    Monkey monkey(player, dice.roll());
    while (diary.inputs < plan.countForRound && !host.isOver()) {
        if (dice.oneIn(inputsForEachChangeOfWeather)) tell(weather::change(host, dice));
        if (dice.oneIn(inputsForEachClearing)) weather::clear(host), tell("all is well");

        const Sight sight = Sight::take();
        if (tookDebugShortcut(sight)) return;
        // Counted before the act, so that an input that crashes the game is still in the diary.
        ++diary.inputs;
        // One input can count for several places: a tutorial step over two panels adds to three.
        // The counts by place may therefore sum to more than the inputs.
        if (sight.tutorialStep) diary.note("tutorial");
        if (sight.panels.empty()) diary.note(sight.screen);
        for (const std::string& panel : sight.panels) diary.note(panel);
        tell(monkey.act(sight) + " (" + sight.place() + ")");
        faults.check();
        checkBalances();
        // The last input of a round leads home without a throw of the dice; the others do so about
        // once in 400.
        if (diary.inputs < plan.countForRound && !dice.oneIn(inputsForEachWayHome)) continue;
        // The act just done may itself have taken the shortcut, and then the launch ends without a
        // search for the way home.
        if (tookDebugShortcut(Sight::take())) return;

        tell("all is well; going home");
        // Mishaps and a finger still on the screen could both get in the way, so they are removed
        // before the search starts.
        weather::clear(host);
        monkey.letGo();
        findWayHome(player, dice.roll());
        faults.check();
        ++diary.waysHome;
        if (!dice.oneIn(waysHomeForEachRelaunch)) continue;
        // Half of the relaunches return, which shuts the game down in order; the other half kill
        // the process, so the next launch must cope with whatever was stored by then.
        if (dice.oneIn(2)) return;
        phone.kill();
    }
}

void playRound(const Plan& plan, int round, Diary& diary) {
    Dice dice(plan.seedOf(round));
    Options options;
    options.locale = dice.among(locales);
    options.size = dice.among(frameSizes);
    options.debug = dice.oneIn(roundsForEachDebugPackage);

    Phone phone(plan, options, startingSaves[round % std::size(startingSaves)]);
    while (diary.inputs < plan.countForRound) {
        // Drawn in the parent, because dice thrown inside a launch advance only the child's copy.
        const std::uint32_t seed = dice.roll();
        const int inputsBefore = diary.inputs;
        ++diary.launches;
        phone.run(seed, [&](Player& player, FaultWatch& faults) {
            roam(plan, phone, player, faults, diary, seed);
        });
        // A launch that adds no input would keep this loop going for ever.
        if (diary.inputs == inputsBefore) throw Failure("the game quits as soon as it is launched");
    }
}

void printReport(std::span<const Diary> diaries, int findings) {
    Diary total{};
    std::map<std::string, int> inputsByPlace;
    for (const Diary& diary : diaries) {
        total.inputs += diary.inputs;
        total.launches += diary.launches;
        total.waysHome += diary.waysHome;
        for (const Diary::Visit& visit : diary.visits)
            if (visit.inputs > 0) inputsByPlace[visit.place] += visit.inputs;
    }
    for (const auto& [place, inputs] : inputsByPlace) std::printf("%8d %s\n", inputs, place.c_str());
    std::printf("inputs %d, places %zu, launches %d, ways home %d, findings %d\n", total.inputs,
                inputsByPlace.size(), total.launches, total.waysHome, findings);
}

} // namespace

int soakMonkey(const Plan& asked) {
    Plan plan = asked;
    plan.countForRound = std::min(asked.count, inputsInRound);
    // Rounds up to whole rounds: 20000 inputs give 19999 / 2500 + 1 = 8 rounds, and 6000 give 3,
    // which is 7500 inputs in all. A count of 100 gives one round of 100. The count must be at
    // least 1.
    plan.count = (asked.count - 1) / inputsInRound + 1;

    // Mapped before the workers are forked, so that they and their launches write to the memory
    // that the report reads.
    const std::span<Diary> diaries = sharedArray<Diary>(plan.count);
    const int findings = playRounds(plan, [&]() -> Round {
        return [&](int round) { playRound(plan, round, diaries[round - plan.first]); };
    });
    printReport(diaries, findings);
    return findings;
}

} // namespace desktop::soak
