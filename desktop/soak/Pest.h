#pragma once

#include "desktop/bot/Bot.h"

namespace desktop::soak {

/// A player who will not wait for the board: swipes and taps while things fall, with two fingers, on a phone
/// that drops frames.
class Pest final {
public:
    /// Makes the player's frames uneven for as long as it lives.
    Pest(Player& player, Bot& bot, std::uint32_t seed);
    ~Pest();

    /// A few hasty acts, for up to some seconds. Stops early when play is over.
    void fidget();
    /// Gives the mission up by the back key, whatever the board is doing, if the game lets it just now.
    void quit();

private:
    struct Swipe {
        rt::Vec2 from;
        rt::Vec2 to;
    };

    int below(int limit) { return static_cast<int>(random_() % limit); }
    float frameTime();
    Coordina anyCell();
    Swipe anySwipe();

    void swipe();
    void swipeWithTwoFingers();
    void tapTwice();
    void holdAndDrag();
    void loseTouch();
    void firePowerUp();
    void useBooster();

    Player& player_;
    Bot& bot_;
    std::mt19937 random_;
};

} // namespace desktop::soak
