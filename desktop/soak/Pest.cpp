/*
 * Harasses a mission with hasty touches while the board is still moving, and can give the mission
 * up. `fidget` picks acts at random from a table, and most of them aim with `anySwipe`, which
 * reads the board as it is at that moment. All chance comes from one seeded generator, which also
 * sets the length of the player's frames, so the order of the draws decides the whole run.
 */
#include "desktop/soak/Pest.h"

#include "desktop/bot/Advisor.h"
#include "desktop/bot/Table.h"
#include "desktop/driver/Screen.h"
#include "game/data/Mission.h"
#include "game/main/FTUEManager.h"

namespace desktop::soak {
namespace {

using enum rt::TouchPhase;

constexpr Coordina sides[] = {Towards::left, Towards::right, Towards::up, Towards::down};
constexpr int mostActsInARow = 8;
constexpr int longestPauseMilliseconds = 700;
constexpr int framesForEachStall = 150;

} // namespace

Pest::Pest(Player& player, Bot& bot, std::uint32_t seed) : player_(player), bot_(bot), random_(seed) {
    // The callback holds `this`, so the object must stay where it is until the destructor takes
    // the callback away.
    player_.setPace([this] { return frameTime(); });
}

Pest::~Pest() {
    player_.setPace({});
}

float Pest::frameTime() {
    // About one frame in 150 stalls for 100 to 699 ms; the others take 4 to 63 ms.
    const int milliseconds = below(framesForEachStall) == 0 ? 100 + below(600) : 4 + below(60);
    return milliseconds / 1000.f;
}

void Pest::fidget() {
    // Repeated entries weigh the choice: a plain swipe has three of the nine places, so it comes
    // up a third of the time.
    static constexpr void (Pest::*acts[])() = {
        &Pest::swipe,       &Pest::swipe,     &Pest::swipe,       &Pest::swipeWithTwoFingers, &Pest::tapTwice,
        &Pest::holdAndDrag, &Pest::loseTouch, &Pest::firePowerUp, &Pest::useBooster};

    // Gives 0 to 8 acts, so a call may do nothing at all.
    for (int left = below(mostActsInARow + 1); left > 0; --left) {
        // The random pause doubles as the check that play goes on, so no act starts on a board
        // whose play is over.
        if (player_.waitFor(table::isPlayOver, below(longestPauseMilliseconds) / 1000.f)) return;
        (this->*acts[below(std::size(acts))])();
    }
}

void Pest::quit() {
    if (player_.waitFor(table::isPlayOver, below(3000) / 1000.f)) return;
    player_.host().key(rt::Key::Back);

    // Looks the button up afresh at each use, since it may move or vanish between two taps.
    const auto confirmButton = [] { return screen::find("ok_btn"); };
    if (!player_.waitFor(confirmButton, 1)) return;
    // One tap may not be enough, so it is repeated every half second until the button is gone,
    // play is over or a tutorial shows.
    while (confirmButton() && !table::isPlayOver() && !FTUEManager::shared()->isShowing()) {
        player_.tap(screen::pixelOf(*confirmButton()));
        player_.waitFor(table::isPlayOver, 0.5f);
    }
}

Coordina Pest::anyCell() {
    // The mission must have at least one cell, as `below` divides by its limit.
    const CoordinaList& cells = table::mission().cells();
    return cells[below(cells.size())];
}

/// Mostly one that would make a line, were the board to stand still.
Pest::Swipe Pest::anySwipe() {
    const std::vector<Advisor::Swap> swaps = Advisor(table::mission()).swaps();
    const Coordina cell = anyCell();
    // A third of the time, or when no swap would make a line, any cell is paired with a random
    // neighbour, which at the edge may lie off the board.
    const Advisor::Swap swap = swaps.empty() || below(3) == 0 ? Advisor::Swap{cell, cell + sides[below(4)]}
                                                              : swaps[below(swaps.size())];
    return {table::pixelOf(swap.from), table::pixelOf(swap.to)};
}

void Pest::swipe() {
    const auto [from, to] = anySwipe();
    player_.drag(from, to, 0.05f);
}

void Pest::swipeWithTwoFingers() {
    // Both swipes are chosen before the first touch, so the second does not allow for what the
    // first one changes.
    const Swipe swipes[] = {anySwipe(), anySwipe()};
    for (const rt::TouchPhase phase : {Began, Moved, Ended}) {
        for (int finger = 0; finger < 2; ++finger) {
            player_.host().touch(phase, phase == Began ? swipes[finger].from : swipes[finger].to, finger);
            // A frame runs after about half of the touches, so the two fingers' events sometimes
            // reach the game within one frame and sometimes in different ones.
            if (below(2) == 0) player_.frame();
        }
    }
}

void Pest::tapTwice() {
    const auto [from, to] = anySwipe();
    player_.tap(from);
    if (!player_.waitFor(table::isPlayOver, below(longestPauseMilliseconds) / 1000.f)) player_.tap(to);
}

/// The item may be cleared, fall or change under the finger.
void Pest::holdAndDrag() {
    const auto [from, to] = anySwipe();
    player_.host().touch(Began, from);
    // The result is ignored on purpose: the finger must be lifted even if play ends meanwhile.
    player_.waitFor(table::isPlayOver, below(2 * longestPauseMilliseconds) / 1000.f);
    player_.host().touch(Moved, to);
    player_.host().touch(Ended, to);
}

void Pest::loseTouch() {
    const rt::Vec2 offBoard = table::pixelOf({-1, -1});
    player_.host().touch(Began, table::pixelOf(anyCell()));
    // Lets the game handle the touch before it ends or is cancelled outside the board.
    player_.frame();
    player_.host().touch(below(2) == 0 ? Cancelled : Ended, offBoard);
}

void Pest::firePowerUp() {
    for (const Coordina cell : table::mission().checkHasPowerUp()) player_.tap(table::pixelOf(cell));
}

void Pest::useBooster() {
    bot_.useBooster();
}

} // namespace desktop::soak
