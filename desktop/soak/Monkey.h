#pragma once

#include "desktop/bot/Bot.h"
#include "desktop/bot/Sight.h"
#include "desktop/soak/Dice.h"

#include <map>

namespace desktop::soak {

/// Gives the game random inputs. It is curious, and prefers the widgets that it has tapped least; and it has
/// moods, so that it sometimes hammers away and sometimes plays a mission to its end.
class Monkey final {
public:
    /// Makes the player's frames uneven for as long as it lives.
    Monkey(Player& player, std::uint32_t seed);
    ~Monkey();

    /// One input, and a pause. Says what it was.
    std::string act(const Sight& sight);
    /// Takes away the finger that it may have left on the screen.
    void letGo();

private:
    enum class Mood { Frantic, Brisk, Absorbed };

    rt::Vec2 anyPixel();
    const Sight::Target& chooseTarget();
    std::string play();
    std::string fiddle();

    std::string tapWidget();
    std::string tapAnywhere();
    std::string tapTwoWidgets();
    std::string holdWidget();
    std::string drag();
    std::string type();
    std::string pressBack();
    std::string pressMenu();
    std::string leaveForAWhile();
    std::string loseContext();

    Player& player_;
    Dice dice_;
    Bot bot_;
    Mood mood_ = Mood::Brisk;
    const Sight* sight_ = nullptr;
    std::map<std::string, int> taps_;
    rt::Vec2 heldPixel_{0, 0};
    bool isHolding_ = false;
    bool hasContext_ = false;
};

} // namespace desktop::soak
