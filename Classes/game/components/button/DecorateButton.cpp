/*
 * Turns touch phases into colour changes and scale animations on a button and its deputies. The
 * press, release and idle actions are templates built from the original scale; each target runs
 * its own clone. Three lists of weak pointers decide who takes part: targets that scale and
 * darken, targets that only darken, and targets that ignore the release. Since the pointers are
 * weak, a deputy may be destroyed at any time and is then skipped.
 */
#include "game/components/button/DecorateButton.h"

#include "runtime/actions/Actions.h"
#include "runtime/core/Log.h"

#include <algorithm>
#include <span>

using rt::ui::Widget;

namespace {

constexpr rt::Color pressColor{204, 204, 204};
constexpr rt::Color normalColor = rt::white;
// The steps are counted in frames of this length: a press takes 16 frames, or about 0.53 seconds,
// and one idle breath takes 48, or 1.6 seconds.
constexpr float frameTime = 1.f / 30;

struct Step {
    float frames;
    float scaleX;
    float scaleY;
};

constexpr Step pressSteps[] = {
    {3, 0.915f, 0.767f}, {5, 0.832f, 1.009f}, {4, 0.926f, 0.868f}, {4, 0.886f, 0.886f}};
constexpr Step releaseSteps[] = {{4, 1.129f, 1.044f}, {4, 0.973f, 1.139f}, {4, 1.022f, 0.949f}, {5, 1, 1}};
constexpr Step idleSteps[] = {{23, 1.04f, 1.04f}, {25, 1, 1}};

// Each step is a factor of the base scale, not of the step before. At a base of 0.5, the first
// press step goes to 0.4575 horizontally.
rt::Action* scaleThrough(std::span<const Step> steps, rt::Vec2 base) {
    std::vector<rt::Action*> actions;
    for (const Step& step : steps)
        actions.push_back(
            rt::act::scaleTo(step.frames * frameTime, base * rt::Vec2(step.scaleX, step.scaleY)));
    return rt::act::sequence(actions);
}

bool isListed(const std::vector<rt::Weak<Widget>>& widgets, const Widget* widget) {
    return std::ranges::find(widgets, widget, &rt::Weak<Widget>::get) != widgets.end();
}

/// Tells whether the widget was added just now.
bool setListed(std::vector<rt::Weak<Widget>>& widgets, Widget* widget, bool listed) {
    if (!listed) std::erase_if(widgets, [&](const Widget* other) { return other == widget; });
    // Duplicates are refused, as a widget listed twice would be given each action twice.
    if (!listed || !widget || isListed(widgets, widget)) return false;
    widgets.emplace_back(widget);
    return true;
}

} // namespace

DecorateButton* DecorateButton::decorate(Widget* widget) {
    if (!RT_ASSERT(widget, "error, button is null")) return nullptr;

    auto* button = rt::make<DecorateButton>(*widget);
    widget->attachments().set(button);
    widget->onTouch = rt::whileAlive(button, [button](rt::TouchPhase phase) { button->onTouch(phase); });
    return button;
}

DecorateButton::DecorateButton(Widget& widget) : widget(&widget), animated{&widget} {
    setOriginalScale(widget.scale().x, widget.scale().y);
}

void DecorateButton::onTouch(rt::TouchPhase phase) {
    // Any phase other than `Began` and `Moved` counts as a release, so the button does not stay
    // dark when a touch ends some other way.
    if (phase == rt::TouchPhase::Began)
        onPushDown();
    else if (phase != rt::TouchPhase::Moved)
        onUp();
}

void DecorateButton::onPushDown() {
    for (Widget* target : animated) {
        if (!target) continue;
        target->setColor(pressColor);
        // Stops what is still running, or an unfinished release or the idle breathing would fight
        // the press over the scale.
        target->stopActions();
        target->run(pressAction->clone());
    }
    tintColorDeputies(pressColor);
}

void DecorateButton::onUp() {
    // Breathing never ends, so it is started as an action of its own once the wobble is over. It
    // uses the idle action as it was at the release.
    const auto breathe = [idle = idleAction](rt::Node& target) { target.run(idle->clone()); };
    for (Widget* target : animated) {
        if (!isReleased(target)) continue;
        target->setColor(normalColor);
        target->stopActions();
        target->run(rt::act::sequence(
            {releaseAction->clone(), idleEnabled ? rt::act::callWithNode(breathe) : nullptr}));
    }
    tintColorDeputies(normalColor);
}

// Replaces only the templates. Clones that are already running keep the old scale until the next
// press or release.
void DecorateButton::setOriginalScale(float scaleX, float scaleY) {
    const rt::Vec2 base{scaleX, scaleY};
    pressAction = scaleThrough(pressSteps, base);
    releaseAction = scaleThrough(releaseSteps, base);
    idleAction = rt::act::forever(scaleThrough(idleSteps, base));
}

void DecorateButton::setNormalActionEnable(bool on) {
    idleEnabled = on;
    for (Widget* target : animated) {
        if (!isReleased(target)) continue;
        // Stopping first keeps repeated calls from stacking breaths. Switching off leaves the
        // scale where it was; the next press and release bring it back.
        target->stopActions();
        if (on) target->run(idleAction->clone());
    }
}

void DecorateButton::setDecorateMainButtonEnable(bool on) {
    // The button rejoins the animated targets like a deputy, and starts breathing if that is
    // switched on.
    if (on) return setDeputyButton(widget);
    if (widget) widget->stopActions();
    setListed(animated, widget, false);
}

void DecorateButton::setDeputyButton(Widget* deputy) {
    if (setListed(animated, deputy, true) && idleEnabled) deputy->run(idleAction->clone());
}

void DecorateButton::setDeputyColorButton(Widget* deputy) {
    setListed(colorOnly, deputy, true);
}

// The list holds the exceptions, so switching on means taking the widget out. It does not affect
// colour-only deputies, which are always tinted back.
void DecorateButton::setButtonUpActionEnable(Widget* target, bool on) {
    setListed(noRelease, target, !on);
}

bool DecorateButton::isReleased(const Widget* target) const {
    return target && !isListed(noRelease, target);
}

void DecorateButton::tintColorDeputies(rt::Color color) {
    for (Widget* deputy : colorOnly)
        if (deputy) deputy->setColor(color);
}
