#pragma once

#include "desktop/driver/Player.h"
#include "game/data/Coordina.h"

#include <random>

namespace desktop {

/// Plays the running mission by touches alone, and does what the tutorial tells it to. The same seed plays
/// the same board in the same way. Throws `Failure` when the game does not let it go on.
class Bot final {
public:
    enum class Style {
        Keen,   ///< Aims at the goals, and now and then uses a booster that the player owns. It buys none.
        Frugal, ///< The same without boosters.
        Bad     ///< Keeps clear of the goals as well as it can.
    };

    Bot(Player& player, Style style, std::uint32_t seed) : player_(player), style_(style), random_(seed) {}

    /// Waits for a mission to begin, and plays until it is over or has taken that many moves.
    void play(int moves = std::numeric_limits<int>::max());
    /// The same, but stops as soon as the board has declared the mission won: in its banner or bonus run.
    /// Throws `Failure` when play is over without a win.
    void playToWin();
    /// Does what the showing tutorial step asks for.
    void followStep();
    /// Makes the step's gesture once, whether or not the step is ready for it.
    void attemptStep();
    /// Follows the showing step, and then the steps that are chained to it.
    void followTutorial();

    /// Waits, through any tutorial, until the board is at rest. False when play is over instead.
    bool awaitTurn();
    /// Fires a power-up, uses a booster or swaps, and does not wait for what comes of it.
    void act();
    /// Taps the button of a booster that the player owns, and then a cell if the booster asks for one. False
    /// when there is no such button, or it is not the bot's style.
    bool useBooster();

private:
    void swap();

    Player& player_;
    Style style_;
    std::mt19937 random_;
    bool stopsAtWin_ = false;
};

} // namespace desktop
