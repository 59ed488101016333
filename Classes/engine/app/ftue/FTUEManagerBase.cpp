/*
 * Takes the tutorial steps from the current language and runs them one at a time. A nonzero
 * currentId is what marks a step as running: controlFtue sets it, and removeFtue and withdrawFtue
 * clear it. Completing a step records it, reports the change and may start the next. The
 * background works on its own copy of a step, so resetRect has to come before controlFtue to show.
 */
#include "engine/app/ftue/FTUEManagerBase.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "engine/app/UserData.h"
#include "engine/app/ftue/FtueBackground.h"
#include "engine/util/EngineUtil.h"
#include "runtime/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Shape = FtueItem::Shape;

constexpr int overlayTouchPriority = -20000;
constexpr float arrowGap = 20;

/// By the kind of arrow, from 1: the side of the hole on which it stands, y down.
constexpr rt::Vec2 arrowSides[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

/// Held within an int: a language document may put a step anywhere, and the shift to the window or the scale
/// may carry it past the edge.
int roundDown(float points) {
    using Limits = std::numeric_limits<int>;
    // Clamped as double, because a float cannot hold the largest int: it would round up to
    // 2147483648, which does not fit the cast. The floor takes -0.5 to -1, where a bare cast would
    // give 0.
    return static_cast<int>(std::clamp<double>(std::floor(points), Limits::min(), Limits::max()));
}

/// For anything of a step that has an x and a y.
void moveTo(auto& element, rt::Vec2 point) {
    element.x = roundDown(point.x);
    element.y = roundDown(point.y);
}

/// Each digit of a step's layout ties it to one side of the window: top, bottom, left, right.
rt::Vec2 offsetFor(int layout) {
    // The result is a multiple of the offset to the centre. Layout 0 is tied to no side and moves
    // by it once on both axes; 1010, top and left, does not move; 101, bottom and right, moves by
    // it twice.
    const auto tied = [&](int digit) { return layout / digit % 10 > 0 ? 1 : 0; };
    return EngineUtil::getOffsetToCenter() * rt::Vec2(1 - tied(10) + tied(1), 1 - tied(1000) + tied(100));
}

void fitToWindow(FtueItem& step) {
    const rt::Vec2 offset = offsetFor(step.layout);
    const auto shift = [&](auto&... elements) {
        (moveTo(elements, rt::Vec2(elements.x, elements.y) + offset), ...);
    };
    shift(step.hole, step.touchArea, step.dialogue, step.arrow, step.hand);

    // Positions are only shifted, while the lengths listed here are scaled as well.
    const float scale = Config::getScaleFor(Config::ScaleType::UI, Config::designSize);
    for (int* length : {&step.hole.w, &step.hole.h, &step.touchArea.w, &step.touchArea.h,
                        &step.dialogue.leading[1], &step.dialogue.width, &step.dialogue.height})
        *length = roundDown(*length * scale);
}

void fitToArea(FtueItem& step, const rt::Rect& area) {
    rt::Vec2 centre = area.centre();
    rt::Vec2 reach = area.size().centre();
    if (step.hole.kind == Shape::Circle) {
        // A circle takes only a new centre and keeps the radius the step gave it. For an area of
        // 100 by 60 the radius here is 50 and the reach 25, so an arrow standing aside is 25 + 20
        // = 45 from the centre.
        const float radius = std::max(area.width, area.height) / 2;
        centre = area.origin() + radius;
        reach = rt::Vec2(radius / 2);
        moveTo(step.hole, centre);
        step.touchArea = step.hole;
    } else if (step.hole.kind == Shape::Rectangle || step.hole.kind == Shape::Ellipse) {
        step.hole = {step.hole.kind, roundDown(area.x), roundDown(area.y), roundDown(area.width),
                     roundDown(area.height)};
        step.touchArea = step.hole;
    }

    const int kind = step.arrow.kind;
    // The range check guards the index into arrowSides. An arrow that is not shown, or of another
    // kind, goes to the centre.
    const bool standsAside = step.arrow.shown && kind >= 1 && kind <= std::ssize(arrowSides);
    moveTo(step.arrow, standsAside ? centre + arrowSides[kind - 1] * (reach + arrowGap) : centre);
    moveTo(step.hand, area.centre());
}

} // namespace

void FTUEManagerBase::onInit() {
    container = rt::make<rt::Node>();
    addChild(container);
    loadFtueData();
}

void FTUEManagerBase::loadFtueData() {
    // Clearing drops steps that the new language lacks, along with every fit made by resetRect.
    // Pointers from getCurrentStep do not survive it.
    steps.clear();
    for (const FtueItem& step : Application::shared()->getLanguage()->getAllFtue()) steps[step.id] = step;
}

const FtueItem* FTUEManagerBase::getCurrentStep() const {
    const auto found = steps.find(currentId);
    return isShowing() && found != steps.end() ? &found->second : nullptr;
}

void FTUEManagerBase::controlFtue(int id, const rt::Rect&) {
    if (id < 1 || isShowing()) return;
    if (!steps.contains(id) || Application::shared()->getUserData()->isFtueDone(id))
        return rt::log("ftue id(%d) error!", id);

    // Set before showFtue, so that an override already finds the step through getCurrentStep.
    currentId = id;
    showFtue(steps[id]);
}

// The order matters: saveCompleted needs currentId, and the id must be 0 again before addNextFtue,
// or controlFtue would take the old step for a running one and return.
void FTUEManagerBase::removeFtue() {
    if (!isShowing()) return;
    hideFtue();
    saveCompleted();
    Application::shared()->onUserDataChange(UserDataType::TutorialStep);
    addNextFtue(std::exchange(currentId, 0));
}

void FTUEManagerBase::withdrawFtue() {
    if (!isShowing()) return;
    hideFtue();
    currentId = 0;
}

void FTUEManagerBase::addNextFtue(int id) {
    // No step can follow the largest id.
    if (id == std::numeric_limits<int>::max()) return;
    // With con set on step 4 and a step 5 present, 5 follows 4. The contains test comes before the
    // index, which would otherwise insert an empty step.
    if (steps.contains(id) && steps[id].con && steps.contains(id + 1)) controlFtue(id + 1);
}

void FTUEManagerBase::showFtue(const FtueItem& step) {
    showBG(step);
}

void FTUEManagerBase::showBG(const FtueItem& step) {
    if (background) background->remove();
    background = FtueBackground::createFtueBackground(overlayTouchPriority, step);
    container->addChild(background, BackgroundZ);
}

void FTUEManagerBase::hideFtue() {
    background = nullptr;
}

void FTUEManagerBase::saveCompleted() {
    Application::shared()->getUserData()->setFtueDone(currentId);
}

// Changes the stored step in place. Fitting to the window adds the shift and the scale each time,
// so it belongs once after each loadFtueData. An unknown id is ignored.
void FTUEManagerBase::resetRect(int id, const rt::Rect& rect) {
    const auto found = steps.find(id);
    if (found == steps.end()) return;
    if (rect == rt::Rect())
        fitToWindow(found->second);
    else
        fitToArea(found->second, rect);
}
