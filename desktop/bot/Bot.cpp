/*
 * Alternates between waiting for the board to rest and making one gesture. play() loops over
 * awaitTurn(), which blocks until the board wants input and works off any tutorial on the way, and
 * act(), which returns without waiting for the outcome. What act() reads through table:: is
 * therefore meaningful only right after a wait. random_ feeds both the booster and the swap
 * choices, so an added or dropped draw changes the rest of the game for a given seed.
 */
#include "desktop/bot/Bot.h"

#include "desktop/bot/Advisor.h"
#include "desktop/bot/Table.h"
#include "desktop/driver/Screen.h"
#include "desktop/host/Failure.h"
#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "engine/app/UserData.h"
#include "game/data/Mission.h"
#include "game/grid/GridContainer.h"
#include "game/main/FTUEManager.h"
#include "game/main/GameManager.h"
#include "runtime/core/Log.h"
#include "runtime/scene/Director.h"

#include <algorithm>

namespace desktop {
namespace {

/// Seconds. The bonus run of a mission with many moves left is the longest that a player has to wait.
constexpr float longestTurn = 120;
constexpr float swipeTime = 0.06f;
constexpr float swipeLength = 96;

// act() tries a booster when its draw is divisible by this, so about one turn in eight.
constexpr unsigned turnsForEachBooster = 8;
constexpr int boosterButtons = 5;
/// Turns without a move, after which the game is taken to ignore the bot.
constexpr int mostFreeTurns = 100;

/// By the kind of a tutorial step's hand, y down.
constexpr rt::Vec2 gestures[] = {{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}};

const FTUEManager& tutorial() {
    return *FTUEManager::shared();
}

// Step points count y from the top, the world from the bottom: in a window 1000 high, y 200
// becomes 800.
rt::Vec2 pixelOfStepPoint(rt::Vec2 point) {
    return rt::Director::shared().worldToPixel({point.x, rt::windowSize().height - point.y});
}

// The hand wins over the touch area. A circle's x and y are its centre already, while a rectangle
// needs the detour: 10, 20 with size 100 by 40 gives 60, 40.
rt::Vec2 whereToTouch(const FtueItem& step) {
    if (!step.trigger) return rt::windowSize().centre();
    if (step.hand.shown) return rt::Vec2(step.hand.x, step.hand.y);
    const FtueItem::Shape& area = step.touchArea;
    return area.kind == FtueItem::Shape::Circle ? rt::Vec2(area.x, area.y)
                                                : rt::Rect(area.x, area.y, area.w, area.h).centre();
}

bool isUsable(GridType booster) {
    const UserData& player = *Application::shared()->getUserData();
    return booster != GridCode::empty && player.getBoosterNumber(booster) > 0 &&
           int(player.getMaxLevel()) >= Application::shared()->getLanguage()->getGoods(booster).lv;
}

} // namespace

void Bot::play(int moves) {
    // isPlayOver() is also true without a board, so this gives a mission time to begin before it
    // fails.
    if (!player_.waitFor([] { return !table::isPlayOver(); })) throw Failure("no mission is being played");

    int freeTurns = 0;
    for (bool playing = awaitTurn(); playing && moves > 0;) {
        const int movesBefore = table::mission().getLimitStepNum();
        act();
        playing = awaitTurn();
        // Only the drop in remaining steps, seen after the board has rested, tells a move from a
        // free turn: 20 to 19 counts, 20 to 20 does not. When playing is false the board may be
        // gone, so mission() must not be read then.
        if (!playing || table::mission().getLimitStepNum() < movesBefore) {
            --moves;
            freeTurns = 0;
        } else if (++freeTurns > mostFreeTurns) {
            throw Failure("the board takes no move");
        }
    }
}

void Bot::playToWin() {
    stopsAtWin_ = true;
    play();
    stopsAtWin_ = false;
    // play() also returns when play ended in a loss, so the win is checked here.
    if (!table::isWinDeclared()) throw Failure("the mission is not won");
}

bool Bot::awaitTurn() {
    const auto isWonHere = [this] { return stopsAtWin_ && table::isWinDeclared(); };
    const auto isCalledFor = [&] {
        return tutorial().isShowing() || table::isPlayOver() || table::isPlayersTurn() || isWonHere();
    };
    while (player_.waitFor(isCalledFor, longestTurn)) {
        // The win is tested before the tutorial, so that playToWin() stops even if a step shows.
        // After a tutorial the loop waits afresh, with the whole of longestTurn.
        if (isWonHere()) return false;
        if (!tutorial().isShowing()) return !table::isPlayOver();
        followTutorial();
    }
    throw Failure(rt::format("the board does not come to rest, in game status %d",
                             GameManager::shared()->getGameStatus()));
}

void Bot::followTutorial() {
    while (tutorial().isShowing()) followStep();
}

/// A step takes no touch before it shows, nor the board while it moves, so this tries more than once.
void Bot::followStep() {
    constexpr int attempts = 20;
    constexpr float reactionTime = 1;

    // A copy, because the manager moves on to another step during the waits and the old id is
    // still needed for comparison.
    const FtueItem step = *tutorial().getCurrentStep();
    const auto isDone = [&] { return tutorial().getCurrentId() != step.id; };

    // Waits out the longer of the two times: 0.5 and 2 give 2.1 seconds. A step that ends by
    // itself meanwhile gets no touch.
    if (player_.waitFor(isDone, std::max(step.delay, step.disable) + 0.1f)) return;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        attemptStep();
        if (player_.waitFor(isDone, reactionTime + step.delay_close)) return;
    }
    throw Failure(rt::format("tutorial step %d cannot be done", step.id));
}

void Bot::attemptStep() {
    const FtueItem& step = *tutorial().getCurrentStep();
    const rt::Vec2 point = whereToTouch(step);
    // The game shows a hand of an unknown kind without a gesture, which asks for a tap.
    const int kind = step.trigger && step.hand.shown ? step.hand.kind : 0;
    // Kinds 1 to 4 index the table; others would read past it and become a tap instead. The swipe
    // is added before y is flipped, so kind 2 at 100, 200 ends at 100, 296, further down.
    const rt::Vec2 swipe =
        kind > 0 && kind < std::ssize(gestures) ? gestures[kind] * swipeLength : rt::Vec2(0, 0);
    if (swipe == rt::Vec2(0, 0))
        player_.tap(pixelOfStepPoint(point));
    else
        player_.drag(pixelOfStepPoint(point), pixelOfStepPoint(point + swipe), swipeTime);
}

void Bot::act() {
    // Comes first because a chosen booster is waiting for its cell. useBooster() relies on this
    // branch when it calls act() again.
    if (table::board()->getPayItem() != GridCode::none)
        return player_.tap(table::pixelOf(Advisor(table::mission()).bestTarget()));
    // The draw comes before the style is looked at, so it is spent in every style. If no booster
    // can be used, the turn goes on as usual.
    if (random_() % turnsForEachBooster == 0 && useBooster()) return;

    // Firing costs no move. A bad player does it only when nothing else is left.
    const CoordinaList powerUp = table::mission().checkHasPowerUp();
    if (!powerUp.empty() && (style_ != Style::Bad || Advisor(table::mission()).swaps().empty()))
        return player_.tap(table::pixelOf(powerUp.front()));
    swap();
}

void Bot::swap() {
    std::vector<Advisor::Swap> swaps = Advisor(table::mission()).swaps();
    // Also keeps the remainder below from dividing by zero.
    if (swaps.empty()) throw Failure("the board waits for a move, but there is none");

    // Chance decides between equals.
    std::ranges::rotate(swaps, swaps.begin() + random_() % swaps.size());
    // Both take the first of equals, which the rotation has shuffled: worths 3, 5, 5 rotated by
    // two become 5, 3, 5, and the former last one wins.
    const Advisor::Swap choice = style_ == Style::Bad ? std::ranges::min(swaps, {}, &Advisor::Swap::worth)
                                                      : std::ranges::max(swaps, {}, &Advisor::Swap::worth);
    player_.drag(table::pixelOf(choice.from), table::pixelOf(choice.to), swipeTime);
}

bool Bot::useBooster() {
    if (style_ != Style::Keen) return false;

    const std::vector<GridType>& offered = table::mission().getBoosterList();
    std::vector<rt::Node*> buttons;
    for (int slot = 0; slot < boosterButtons; ++slot)
        if (rt::Node* button = screen::find(rt::format("booster%d_panel/light_img", slot + 1)))
            if (isUsable(offered[slot])) buttons.push_back(button);
    if (rt::Node* permanent = screen::find("available_panel/boosterBg1_btn")) buttons.push_back(permanent);
    if (buttons.empty()) return false;

    player_.tap(screen::pixelOf(*buttons[random_() % buttons.size()]));
    // The pending item sends act() into its first branch, so this goes one level deep at most.
    if (table::board()->getPayItem() != GridCode::none) act();
    return true;
}

} // namespace desktop
