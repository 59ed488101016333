/*
 * Plays one mission for each round and prints how often each level was won. `soakMissions` derives
 * the level from the round number, `playMission` prepares boosters, bot and pest from the round's
 * seed, and `playTurns` alternates an inspection of the board with one act of the bot until play
 * is over. A lasting flaw, a logged fault or a mission without end becomes a `Failure`, which gets
 * the level added on its way out. Each round writes only its own `Outcome`, and the report is made
 * once `playRounds` has returned.
 */
#include "desktop/soak/Commands.h"

#include "desktop/bot/Inspection.h"
#include "desktop/bot/Table.h"
#include "desktop/host/Failure.h"
#include "desktop/soak/Arcade.h"
#include "desktop/soak/Pest.h"
#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "game/data/Mission.h"
#include "game/grid/GridContainer.h"
#include "game/main/GameManager.h"
#include "runtime/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace desktop::soak {
namespace {

/// Has no factor in common with the number of levels, so that a short soak is spread over them all.
constexpr int levelStride = 37;
constexpr int mostTurns = 400;
constexpr unsigned turnsForEachQuit = 60;
constexpr int boostersInStock = 2;
/// Seconds for an item to finish its landing or its entrance.
constexpr float timeToStandStill = 2;

constexpr GridType preGameBoosters[] = {GridCode::preGameAddStep, GridCode::preGameRandomBomb,
                                        GridCode::preGameRocketCrossAndBomb};

struct Outcome {
    int level;
    bool impatient;
    bool boosted;
    bool won;
};

void stock(GridType booster, int count) {
    UserData& player = *Application::shared()->getUserData();
    // The difference may be negative: with 5 in stock and a count of 2, -3 is added, so a surplus
    // is taken away.
    if (const int missing = count - player.getBoosterNumber(booster))
        player.addBoosterNumber(booster, missing);
}

void handOutBoosters(const Mission& mission, std::mt19937& random) {
    for (const GridType booster : mission.getBoosterList())
        if (booster != GridCode::empty) stock(booster, boostersInStock);
    for (const GridType booster : preGameBoosters) {
        // Each of these is chosen with a chance of one in three, and the stock of the others stays
        // as it is.
        if (random() % 3 != 0) continue;
        stock(booster, 1);
        MissionManager::sharedManager()->addFrontBooster(booster);
    }
}

/// Waits for the board to rest, and inspects it. False when play is over instead.
bool awaitSoundBoard(Bot& bot, Player& player) {
    const auto flaw = [] { return findFlaw(*table::board(), table::mission()); };
    while (bot.awaitTurn()) {
        // A booster that was chosen before the mission can set the board going again.
        if (!player.waitFor([&] { return !table::isPlayersTurn() || !flaw(); }, timeToStandStill))
            throw Failure(*flaw());
        if (table::isPlayersTurn()) return true;
    }
    return false;
}

void playTurns(Arcade& arcade, Bot& bot, std::optional<Pest>& pest, std::mt19937& random) {
    if (pest) pest->fidget();
    for (int turn = 0; awaitSoundBoard(bot, arcade.player()); ++turn) {
        // Turns 0 to 399 are played, so it is the 401st sound board that fails.
        if (turn == mostTurns) throw Failure("the mission does not end");
        arcade.failOnFault();
        bot.act();
        if (pest) pest->fidget();
        if (pest && random() % turnsForEachQuit == 0) pest->quit();
    }
}

void playMission(Arcade& arcade, const Plan& plan, int round, Outcome& outcome) {
    std::mt19937 random(plan.seedOf(round));
    // Round 0 is patient, round 1 is not, and so on. Adding the number of finished passes over the
    // levels shifts the pattern by one in each pass, so with an even number of levels a level is
    // played both ways in successive passes.
    outcome.impatient = (round + round / Arcade::levelCount) % 2 == 1;
    outcome.boosted = random() % 4 < (outcome.impatient ? 3u : 1u);

    const Mission& mission = arcade.load(outcome.level, round);
    if (outcome.boosted) handOutBoosters(mission, random);
    arcade.enter();

    // The draws come from one generator in a fixed order. One more or one fewer before this point
    // changes the rest of the mission for the same seed.
    Bot bot(arcade.player(), outcome.boosted ? Bot::Style::Keen : Bot::Style::Frugal, random());
    std::optional<Pest> pest;
    if (outcome.impatient) pest.emplace(arcade.player(), bot, random());
    playTurns(arcade, bot, pest, random);

    // A failure before this line leaves the round counted as played but not as won.
    outcome.won = GameManager::shared()->getIsMissionComplete();
    arcade.leave();
    arcade.failOnFault();
}

void printReport(std::span<const Outcome> outcomes, int findings) {
    struct Tally {
        int played = 0;
        int won = 0;
        int plainlyPlayed = 0;
        int plainlyWon = 0;

        void add(const Outcome& outcome) {
            const bool plain = !outcome.boosted && !outcome.impatient;
            ++played;
            won += outcome.won;
            plainlyPlayed += plain;
            plainlyWon += plain && outcome.won;
        }
    };

    std::map<int, Tally> levels;
    Tally total;
    for (const Outcome& outcome : outcomes) {
        if (outcome.level == 0) continue;
        levels[outcome.level].add(outcome);
        total.add(outcome);
    }

    int neverWon = 0;
    for (const auto& [level, tally] : levels) {
        // Counts a level without a single plain win, also when it had no plain round.
        neverWon += tally.plainlyWon == 0;
        std::printf("level %3d: won %d of %d; patiently and without boosters %d of %d\n", level, tally.won,
                    tally.played, tally.plainlyWon, tally.plainlyPlayed);
    }
    std::printf("missions %d, won %d, violations %d, levels %zu, of them never won without boosters %d\n",
                total.played, total.won, findings, levels.size(), neverWon);
}

} // namespace

int soakMissions(const Plan& plan) {
    const std::span<Outcome> outcomes = sharedArray<Outcome>(plan.count);
    const int findings = playRounds(plan, [&]() -> Round {
        // The arcade outlives the single round: the rounds that go through this function share it,
        // and so do copies of the function.
        return [&, arcade = std::make_shared<Arcade>(plan)](int round) {
            Outcome& outcome = outcomes[round - plan.first];
            // A level set in the plan wins. Otherwise round 0 gives level 1, round 1 level 38 and
            // round 2 level 75, wrapping around at the number of levels.
            outcome.level =
                plan.level ? plan.level : round % Arcade::levelCount * levelStride % Arcade::levelCount + 1;
            try {
                playMission(*arcade, plan, round, outcome);
            } catch (const Failure& failure) {
                if (plan.verbose) std::fputs(describe(table::mission()).c_str(), stderr);
                throw Failure(rt::format("level %d: %s", outcome.level, failure.what()));
            }
        };
    });
    printReport(outcomes, findings);
    return findings;
}

} // namespace desktop::soak
