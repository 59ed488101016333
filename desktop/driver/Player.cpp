/*
 * Turns taps, drags and waits into touches and frames of the host. Time passes only through
 * frame(), so the waits and gestures here all advance the game by calling it. A tap by name first
 * lets the node appear and settle, then touches its middle and checks that the press landed before
 * letting the frame run.
 */
#include "desktop/driver/Player.h"

#include "desktop/driver/Screen.h"
#include "desktop/host/Failure.h"
#include "runtime/ui/Widget.h"

#include <algorithm>

namespace desktop {
namespace {

bool isPressed(const rt::Node& node) {
    const auto* widget = dynamic_cast<const rt::ui::Widget*>(&node);
    return widget && widget->isPressed();
}

bool holdsPressed(const rt::Node& node) {
    return isPressed(node) ||
           std::ranges::any_of(node.children(), [](rt::Node* child) { return holdsPressed(*child); });
}

/// A label is reached through the button that carries it.
bool isReached(const rt::ui::Widget& widget) {
    // A touchable widget must itself hold the press, or something below it must. For others the
    // search climbs from the parent to the nearest pressed ancestor.
    const rt::Node* above = widget.isTouchable() ? nullptr : widget.parent();
    while (above && !isPressed(*above)) above = above->parent();
    return above || holdsPressed(widget);
}

} // namespace

float Player::frame() {
    return host_.frame(pace_ ? std::optional(pace_()) : std::nullopt);
}

void Player::wait(float seconds) {
    waitFor([] { return false; }, seconds);
}

bool Player::waitFor(const std::function<bool()>& condition, float patience) {
    // The condition is tested before the time, so one that already holds costs no frame, and one
    // that comes true in the last frame still counts.
    for (double waited = 0; !condition(); waited += frame())
        if (waited >= patience || host_.isOver()) return false;
    return true;
}

void Player::tap(rt::Vec2 pixel) {
    host_.touch(rt::TouchPhase::Began, pixel);
    frame();
    host_.touch(rt::TouchPhase::Ended, pixel);
    frame();
}

void Player::tap(const std::string& name) {
    awaitRest(name);
    const rt::Ref<rt::Node> target = screen::find(name);
    const rt::Vec2 pixel = screen::pixelOf(*target);

    // The press is checked before any frame passes, while the game has not yet had a step in which
    // to react to it.
    host_.touch(rt::TouchPhase::Began, pixel);
    if (const auto* widget = dynamic_cast<rt::ui::Widget*>(target.get()); widget && !isReached(*widget))
        throw Failure("'" + name + "' is covered or takes no touches");
    frame();
    host_.touch(rt::TouchPhase::Ended, pixel);
    frame();
}

void Player::awaitRest(const std::string& name) {
    constexpr int framesAtRest = 4;
    constexpr float tremor = 0.25f;
    constexpr float longestEntrance = 3; // What still moves after this is meant to, and is tapped in motion.

    rt::Vec2 last{-1, -1};
    int resting = 0;
    const auto isAtRest = [&] {
        const rt::Node* node = screen::find(name);
        const rt::Vec2 now = node ? screen::pixelOf(*node) : last - 1.f;
        // Four steps in a row of at most a quarter pixel count as rest. A node that vanishes is
        // given a place about 1.4 pixels off the last one, which starts the count again.
        resting = rt::distance(std::exchange(last, now), now) <= tremor ? resting + 1 : 0;
        return resting >= framesAtRest;
    };
    const auto isShown = [&] { return screen::find(name) != nullptr; };

    if (waitFor(isShown)) waitFor(isAtRest, longestEntrance);
    if (!isShown()) throw Failure("'" + name + "' is not on the screen");
}

void Player::drag(rt::Vec2 from, rt::Vec2 to, float seconds) {
    host_.touch(rt::TouchPhase::Began, from);
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += frame();
        // The share is capped at 1, so a long last frame cannot overshoot: with frames of 0.125 s
        // and a drag of 0.3 s, the finger moves to 42%, 83% and then 100% of the way.
        host_.touch(rt::TouchPhase::Moved, from + (to - from) * std::min(elapsed / seconds, 1.f));
    }
    host_.touch(rt::TouchPhase::Ended, to);
    frame();
}

} // namespace desktop
