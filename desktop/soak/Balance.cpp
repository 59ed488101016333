#include "desktop/soak/Commands.h"

#include "desktop/bot/Bot.h"
#include "desktop/bot/Table.h"
#include "desktop/soak/Arcade.h"
#include "game/data/Mission.h"
#include "game/main/GameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace desktop::soak {
namespace {

constexpr int plentyOfMoves = 80;
/// The bot overlooks no move, and people do.
constexpr int movesForOversights = 2;
constexpr int lastLesson = 20;
/// The bonus run clears a column for each move that is left, and pays for each cell and for its star.
constexpr int bonusForCell = 60;
/// The shares of the bot's wins that stay below the second and the third star. Any win earns the first.
constexpr double belowTwoStars = 0.25;
constexpr double belowThreeStars = 0.6;

struct Sample {
    int level;
    int moves; ///< `plentyOfMoves` when even those were not enough.
    int score; ///< Before the bonus run.
    int bonusForMove;
};

Sample measure(Arcade& arcade, int level, int round, std::uint32_t seed) {
    Mission& mission = arcade.load(level, round);
    mission.setLimitStepNum(plentyOfMoves);
    const int cells =
        std::ranges::count_if(mission.cells(), [&](Coordina cell) { return mission.getBgMatrix(cell) >= 0; });
    arcade.enter();

    const auto isWon = [] { return GameManager::shared()->getIsMissionComplete(); };
    Bot bot(arcade.player(), Bot::Style::Frugal, seed);
    while (!isWon() && bot.awaitTurn()) {
        bot.act();
        arcade.player().waitFor([&] { return isWon() || table::isPlayersTurn() || table::isPlayOver(); });
    }

    const Sample sample{level,
                        isWon() ? std::max(plentyOfMoves - mission.getLimitStepNum(), 1) : plentyOfMoves,
                        mission.getScore(), bonusForCell * cells / mission.getMaxCol()};
    arcade.leave();
    return sample;
}

/// By how many standard deviations a level's moves exceed what the bot needs as a rule. The lessons can
/// hardly be lost; after them the margin shrinks, and the last level of a region is a little harder than its
/// first.
double marginOf(int level) {
    if (level <= lastLesson) return 3 - 1.2 * level / lastLesson;
    return 1.5 - 0.9 * level / Arcade::levelCount - 0.04 * ((level - 1) % 10);
}

/// Nobody is to lose while learning the first rules.
int fewestMovesOf(int level) {
    return level <= 5 ? 25 : 15;
}

int roundedDown(double score) {
    return std::max(static_cast<int>(score) / 100 * 100, 100);
}

void printLevel(int level, const std::vector<Sample>& samples) {
    // The moves needed have a long tail, so they are averaged as logarithms.
    const auto mean = [&](auto term) {
        return std::transform_reduce(samples.begin(), samples.end(), 0.0, std::plus(), term) / samples.size();
    };
    const double usual = mean([](const Sample& sample) { return std::log(sample.moves); });
    const double spread =
        std::sqrt(mean([&](const Sample& sample) { return std::pow(std::log(sample.moves) - usual, 2); }));
    const int moves =
        std::max<int>(std::ceil(std::exp(usual) * (1 + marginOf(level) * spread)) + movesForOversights,
                      fewestMovesOf(level));

    std::vector<int> scores;
    for (const Sample& sample : samples)
        if (sample.moves <= moves)
            scores.push_back(sample.score + (moves - sample.moves) * sample.bonusForMove);
    std::ranges::sort(scores);

    const auto scoreAt = [&](double share) { return roundedDown(scores[share * scores.size()]); };
    const int first = roundedDown(scores.front() / 4.0);
    const int second = std::max(scoreAt(belowTwoStars), 2 * first);
    const int third = std::max(scoreAt(belowThreeStars), roundedDown(second * 1.15) + 100);
    std::printf("%3d %3d %5d %6d %6d  # %4.1f\n", level, moves, first, second, third, std::exp(usual));
}

} // namespace

int balanceLevels(const Plan& plan) {
    const std::span<Sample> samples = sharedArray<Sample>(plan.count);
    const int findings = playRounds(plan, [&]() -> Round {
        return [&, arcade = std::make_shared<Arcade>(plan)](int round) {
            const int level = plan.level ? plan.level : round % Arcade::levelCount + 1;
            samples[round - plan.first] = measure(*arcade, level, round, plan.seedOf(round));
        };
    });

    std::map<int, std::vector<Sample>> levels;
    for (const Sample& sample : samples)
        if (sample.level != 0) levels[sample.level].push_back(sample);
    std::puts("# Level, moves, and the scores for one, two and three stars; then the moves that the bot "
              "needs as a rule.\n"
              "# `tools/soak balance` measures them.");
    for (const auto& [level, ofLevel] : levels) printLevel(level, ofLevel);
    return findings;
}

} // namespace desktop::soak
