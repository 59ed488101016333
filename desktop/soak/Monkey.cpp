/*
 * Feeds the game random inputs drawn from a seed, and returns a line of text for each. `act` lets
 * the mood change, then chooses between `play`, where the bot makes a sensible move, and `fiddle`,
 * which draws a gesture by weight; the pause afterwards depends on the mood. `sight_` points to
 * the caller's object, so the gestures may run only from within `act`. A finger put down by
 * `holdWidget` stays down across calls until it is lifted there or cancelled by `letGo`.
 */
#include "desktop/soak/Monkey.h"

#include "desktop/bot/Table.h"
#include "game/main/FTUEManager.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/input/Input.h"
#include "runtime/scene/Director.h"

namespace desktop::soak {
namespace {

using enum rt::TouchPhase;

// Each of these numbers is the n of a chance of one in n.
constexpr int inputsForEachMood = 60;
constexpr int goalPanelInputsForEachAbsorption = 8;
constexpr int movesForEachLapse = 20;
constexpr int inputsForEachMove = 3;
constexpr int inputsForEachDrawing = 100;
constexpr int framesForEachStall = 200;
/// Seconds, by mood.
constexpr float longestPauses[] = {0.05f, 0.6f, 0.6f};
constexpr float longestTurn = 5;
// Seconds. The last is 26 hours, after which the date has changed whatever the time of day.
constexpr double absences[] = {1, 20, 600, 2 * 3600, 26 * 3600};
constexpr const char* typings[] = {"7", "25", "-3", "0", "x", "99999999999", "\b", "\n"};

/// `Player` taps with finger 0.
constexpr int otherFinger = 1;
/// Quitting ends the launch, and a new one is dear.
constexpr float appealOfQuitting = 0.01f;

std::string describe(const char* verb, rt::Vec2 pixel) {
    return rt::format("%s %.0f %.0f", verb, pixel.x, pixel.y);
}

} // namespace

// `dice_` is used to initialize `bot_`, so it must be declared before it. The pace draws from the
// same dice in each frame, so the number of frames run also decides which inputs follow.
Monkey::Monkey(Player& player, std::uint32_t seed)
    : player_(player), dice_(seed), bot_(player, dice_.oneIn(2) ? Bot::Style::Keen : Bot::Style::Bad, seed) {
    player_.setPace([this] {
        return dice_.oneIn(framesForEachStall) ? 0.1f + dice_.upTo(0.6f) : 0.01f + dice_.upTo(0.07f);
    });
}

Monkey::~Monkey() {
    // The pace captures `this` and must not outlive it.
    player_.setPace({});
}

void Monkey::letGo() {
    // Clearing the flag first makes a second call do nothing.
    if (std::exchange(isHolding_, false)) player_.host().touch(Cancelled, heldPixel_, otherFinger);
}

std::string Monkey::act(const Sight& sight) {
    sight_ = &sight;
    const bool isAtBoard = sight.front() == "mission" && !table::isPlayOver();
    if (sight.front() == "GoalPanel" && dice_.oneIn(goalPanelInputsForEachAbsorption)) mood_ = Mood::Absorbed;
    const bool isEngrossed = isAtBoard && mood_ == Mood::Absorbed;
    // Absorption is not drawn anew at the board, so it lasts until play is over.
    if (!isEngrossed && dice_.oneIn(inputsForEachMood))
        mood_ = static_cast<Mood>(dice_.below(std::size(longestPauses)));

    // When engrossed, 19 inputs in 20 are moves; otherwise one in 3 is.
    const bool plays = (isAtBoard || sight.tutorialStep) &&
                       (isEngrossed ? !dice_.oneIn(movesForEachLapse) : dice_.oneIn(inputsForEachMove));
    const std::string input = plays ? play() : fiddle();

    player_.wait(dice_.upTo(longestPauses[static_cast<int>(mood_)]));
    // Gives the board time to settle, so that the next input can be a move again, but goes on
    // after the longest turn even if it has not.
    if (isEngrossed)
        player_.waitFor(
            [] {
                return table::isPlayOver() || table::isPlayersTurn() || FTUEManager::shared()->isShowing();
            },
            longestTurn);
    if (hasContext_ && dice_.oneIn(inputsForEachDrawing)) player_.host().draw();
    return input;
}

std::string Monkey::play() {
    if (FTUEManager::shared()->isShowing()) {
        bot_.attemptStep();
        return "follow-step";
    }
    // The bot can move only in the player's turn, so a drag disturbs the running board instead.
    if (table::isPlayOver() || !table::isPlayersTurn()) return drag();
    bot_.act();
    return "autoplay 1";
}

std::string Monkey::fiddle() {
    struct Act {
        float weight;
        std::string (Monkey::*perform)();
    };
    // The weights add up to 99.03, so they read nearly as percentages; the context is lost about
    // once in 3300 draws.
    static constexpr Act acts[] = {
        {58, &Monkey::tapWidget}, {10, &Monkey::tapAnywhere},   {4, &Monkey::tapTwoWidgets},
        {3, &Monkey::holdWidget}, {12, &Monkey::drag},          {9, &Monkey::pressBack},
        {2, &Monkey::pressMenu},  {1, &Monkey::leaveForAWhile}, {0.03f, &Monkey::loseContext}};

    if (rt::Input::shared().wantsText() && dice_.oneIn(2)) return type();
    // Lifts the finger sooner than the small weight of `holdWidget` would.
    if (isHolding_ && dice_.oneIn(3)) return holdWidget();
    return (this->*dice_.among(acts, [](const Act& act) { return act.weight; }).perform)();
}

rt::Vec2 Monkey::anyPixel() {
    const rt::Size frame = rt::Director::shared().frameSize();
    return {dice_.upTo(frame.width), dice_.upTo(frame.height)};
}

// Favours what has been tapped least: a target chosen 3 times before weighs 1/4, a new one 1. The
// count goes by front and name together, so the same name under another front starts afresh. There
// must be at least one target.
const Sight::Target& Monkey::chooseTarget() {
    const bool asksToQuit = sight_->front() == "QuitPanel" && sight_->screen != "mission";
    const auto tapsOn = [&](const Sight::Target& target) -> int& {
        return taps_[sight_->front() + target.name];
    };
    const Sight::Target& chosen = dice_.among(sight_->targets, [&](const Sight::Target& target) {
        return (asksToQuit && target.name.ends_with("/ok_btn") ? appealOfQuitting : 1) / (1 + tapsOn(target));
    });
    ++tapsOn(chosen);
    return chosen;
}

std::string Monkey::tapWidget() {
    if (sight_->targets.empty()) return tapAnywhere();
    const Sight::Target& target = chooseTarget();
    player_.tap(target.pixel);
    return describe("tap", target.pixel) + " " + target.name;
}

std::string Monkey::tapAnywhere() {
    const rt::Vec2 pixel = anyPixel();
    player_.tap(pixel);
    return describe("tap", pixel);
}

/// Both within one frame.
std::string Monkey::tapTwoWidgets() {
    if (sight_->targets.empty()) return tapAnywhere();
    std::string input = "tap at once";
    for (int taps = 0; taps < 2; ++taps) {
        const Sight::Target& target = chooseTarget();
        // Goes to the host directly, since no frame may pass between the two taps. Both may hit
        // the same target.
        for (const rt::TouchPhase phase : {Began, Ended}) player_.host().touch(phase, target.pixel);
        input += " " + target.name;
    }
    player_.frame();
    return input;
}

/// Puts a second finger down, or lifts it. The inputs in between come on top of it.
std::string Monkey::holdWidget() {
    isHolding_ = !isHolding_;
    if (isHolding_) heldPixel_ = sight_->targets.empty() ? anyPixel() : chooseTarget().pixel;
    player_.host().touch(isHolding_ ? Began : Ended, heldPixel_, otherFinger);
    return describe(isHolding_ ? "hold" : "lift", heldPixel_);
}

std::string Monkey::drag() {
    constexpr float shortDrag = 150;
    const rt::Vec2 from = sight_->targets.empty() || !dice_.oneIn(3) ? anyPixel() : chooseTarget().pixel;
    // From -150 to 150 along each axis.
    const rt::Vec2 nudge{dice_.upTo(2 * shortDrag) - shortDrag, dice_.upTo(2 * shortDrag) - shortDrag};
    const rt::Vec2 to = dice_.oneIn(2) ? anyPixel() : from + nudge;
    player_.drag(from, to, 0.01f + dice_.upTo(0.3f));
    // The empty verb leaves a leading space, which joins the two points: "drag 10 20 30 40".
    return describe("drag", from) + describe("", to);
}

std::string Monkey::type() {
    const std::string text = dice_.among(typings);
    player_.host().type(text);
    return "type " + text;
}

std::string Monkey::pressBack() {
    player_.host().key(rt::Key::Back);
    return "key back";
}

std::string Monkey::pressMenu() {
    player_.host().key(rt::Key::Menu);
    return "key menu";
}

std::string Monkey::leaveForAWhile() {
    const double absence = dice_.among(absences);
    player_.host().setInBackground(true);
    player_.wait(dice_.upTo(1));
    // The clock jumps while the game is still in the background, so that it finds the whole
    // absence on its return.
    rt::clock::advance(absence);
    player_.host().setInBackground(false);
    return rt::format("background for %.0f seconds", absence);
}

std::string Monkey::loseContext() {
    // Only the first loss needs a drawing beforehand, so that it strikes a context already in use.
    if (!std::exchange(hasContext_, true)) player_.host().draw();
    player_.host().loseContext();
    player_.host().draw();
    return "lose-context";
}

} // namespace desktop::soak
