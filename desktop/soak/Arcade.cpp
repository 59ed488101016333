/*
 * Starts the game once on a prepared save and then takes it from mission to mission without
 * restarting it. A round calls `load`, `enter` and `leave` in this order, since `enter` starts
 * whatever mission is current and `leave` clears the ground for the next `load`. Waits that run
 * out for the title or for a mission's start end in a `Failure`.
 */
#include "desktop/soak/Arcade.h"

#include "desktop/bot/Table.h"
#include "desktop/driver/Screen.h"
#include "desktop/driver/StartingSave.h"
#include "desktop/host/Failure.h"
#include "game/components/panel/PanelManager.h"
#include "game/data/Mission.h"
#include "game/main/FTUEManager.h"
#include "game/main/GameManager.h"
#include "game/main/MainApplication.h"
#include "game/main/MissionManager.h"
#include "game/main/UIManager.h"
#include "runtime/assets/Files.h"
#include "runtime/core/Clock.h"

namespace desktop::soak {
namespace {

/// The game seeds itself from the clock, so each round has an hour of its own.
constexpr std::int64_t secondsForRound = 3600;
constexpr float timeToCalmDown = 1.5f;

Options headlessOptions() {
    Options options;
    options.headless = options.offline = true;
    return options;
}

void addDownloadableLevels() {
    std::vector<std::string> paths = rt::files::searchPaths();
    paths.push_back(rt::files::packageRoot() + "../update/res/");
    rt::files::setSearchPaths(std::move(paths));
}

} // namespace

// Members are built in the order of their declaration, so the data directory and the fault watch
// exist before the host and outlive it. The save has to be written before the host starts.
Arcade::Arcade(const Plan& plan)
    : plan_(plan), options_(headlessOptions()), dataDir_(options_), faults_(plan.verbose) {
    const std::string save[] = {"levels=" + std::to_string(levelCount), "isPermanentBoosterAvailable=true"};
    writeStartingSave(dataDir_.path(), save, options_.startTime);
    player_.emplace(host_.emplace(options_, dataDir_.path()));
    if (!player_->waitFor([] { return screen::find("btnSupport") != nullptr; }))
        throw Failure("there is no title");

    player_->wait(timeToCalmDown);
    UIManager::shared()->removeTitleLayer();
    // No mission has been played yet, but the same clearing takes the game from the title to the
    // state in which `load` expects it.
    leave();
    addDownloadableLevels();
    failOnFault();
}

Mission& Arcade::load(int level, int round) {
    // With a seed of 5000, round 0 starts 3600 + 1400 seconds after the start time and round 1 an
    // hour later. The remainder stays below an hour, so no two rounds of a plan start at the same
    // moment.
    rt::clock::simulateFrom(options_.startTime + (round + 1) * secondsForRound +
                            plan_.seed % secondsForRound);
    // Seeded before the level is parsed, so that chance used from there on does not depend on
    // earlier rounds.
    Host::seedGenerators(plan_.seedOf(round));
    Mission* mission = MissionManager::sharedManager()->missionParse(level);
    if (!mission) throw Failure("the level cannot be read");
    return *mission;
}

void Arcade::enter() {
    MainApplication::sharedApp()->mapToMission(table::mission().getId());
    if (!player_->waitFor([] { return !table::isPlayOver(); })) throw Failure("the mission does not start");
}

void Arcade::leave() {
    player_->setPace({});
    while (FTUEManager::shared()->isShowing()) FTUEManager::shared()->removeFtue();
    // What the board had under way gets the time to go wrong, both before and after the board is gone.
    if (table::board()) GameManager::shared()->exitGame();
    player_->wait(timeToCalmDown);
    // Panels go before the map's state is restored and the game's data is cleaned; the second wait
    // then runs without the mission.
    PanelManager::sharePanelManager()->removeAllPanel();
    UIManager::shared()->onMissionToMapLoad();
    GameManager::shared()->cleanGame();
    player_->wait(timeToCalmDown);
}

} // namespace desktop::soak
