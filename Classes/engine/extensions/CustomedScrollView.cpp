/*
 * Adds margins, capped flings and bounces to a scroll view. Content hangs on an inner node inside
 * the container, and the container is what moves. A fling slows down on a separate timer for each
 * axis, and when an axis stops it is brought to its resting offset. relocateState keeps track of
 * which axes are still on their way back, and the delegate hears of movement through onScrolled.
 */
#include "engine/extensions/CustomedScrollView.h"

#include "runtime/actions/Actions.h"

#include <glm/common.hpp>

#include <cmath>

namespace {

// The factor applies at each tick. A fling of 20 points a tick falls to the stop distance of 1
// after 59 ticks, having covered about 380 points if no edge comes first.
constexpr float decelerationRate = 0.95f;
constexpr float decelerationStopDistance = 1;
constexpr float bounceDuration = 0.5f;

constexpr std::string_view decelerationKeys[] = {"decelerateX", "decelerateY"};
constexpr std::string_view notifyKey = "notifyScroll";

} // namespace

CustomedScrollView* CustomedScrollView::create() {
    return rt::create<CustomedScrollView>();
}

CustomedScrollView* CustomedScrollView::create(rt::Size viewSize, int margin) {
    auto* view = rt::make<CustomedScrollView>();
    return view->initWithViewSize(viewSize, margin) ? view : nullptr;
}

// Makes the inner node, which addChild and setContentPaused rely on.
bool CustomedScrollView::initWithViewSize(rt::Size viewSize, int edgeMargin) {
    margin = edgeMargin;
    innerNode = rt::make<rt::Node>();
    innerNode->setPosition({-margin, -margin});
    container()->addChild(innerNode);
    setViewSize(viewSize);
    return true;
}

void CustomedScrollView::setContentSize(rt::Size size) {
    contentSize = size;
    // With a margin of 20, content 300 wide gives a container of 260. The inner node starts at
    // -20, so the content hangs over by 20 on each side. The inset is taken afterwards, from the
    // new size.
    container()->setSize({size.width - 2 * margin, size.height - 2 * margin});
    updateInset();
}

void CustomedScrollView::updateInset() {
    minInset = minContainerOffset();
}

void CustomedScrollView::setContentOffset(rt::Vec2 target, bool animated) {
    if (!animated)
        setOffset(target);
    else if (bounces())
        setContentOffsetInDuration(target, bounceDuration);
}

void CustomedScrollView::moveWithin(rt::Vec2 target, float slack) {
    container()->setPosition(
        glm::max(glm::min(target, maxContainerOffset() + slack), minContainerOffset() - slack));
    onScrolled();
}

void CustomedScrollView::setContentOffsetInDuration(rt::Vec2 target, float seconds) {
    using namespace rt::act;
    // The way is fixed now, so that the two axes' bounces add up whichever of them moves first.
    container()->run(sequence({moveBy(seconds, target - offset()),
                               call(rt::whileAlive(this, [this] { onAnimatedScrollEnded(); }))}));
    if (relocateState == RelocateState::Idle)
        every(notifyKey, 0, [this](float) { isDragging() ? cancelTimer(notifyKey) : onScrolled(); });
}

void CustomedScrollView::onAnimatedScrollEnded() {
    // Each finished move reports itself here. With both axes bouncing, the first one leaves the
    // state at OneFinished and the timer alone; the second brings it to Idle and stops it. The
    // last onScrolled gives the delegate the final position.
    changeRelocateState(RelocateCmd::Finished);
    if (relocateState == RelocateState::Idle) cancelTimer(notifyKey);
    onScrolled();
}

void CustomedScrollView::setZoomScale(float scale, bool animated) {
    zoomOver(animated ? bounceDuration : 0, scale);
}

void CustomedScrollView::onScrolled() {
    if (delegate) delegate->scrollViewDidScroll(this);
}

void CustomedScrollView::onZoomed() {
    if (delegate) delegate->scrollViewDidZoom(this);
}

void CustomedScrollView::fling(rt::Vec2 velocity) {
    scrollDistance = velocity;
    for (const Axis axis : {X, Y}) {
        // A cap of 0 means no limit. The speed is truncated for the comparison: with a cap of 30,
        // 30.7 passes unchanged, while -45.6 becomes -30.
        const float cap = maxSlideDistance.extent()[axis];
        if (cap > 0 && std::trunc(std::abs(velocity[axis])) > cap)
            scrollDistance[axis] = std::copysign(cap, velocity[axis]);
        every(decelerationKeys[axis], 0, [this, axis](float) { decelerate(axis); });
    }
}

void CustomedScrollView::decelerate(Axis axis) {
    if (isDragging()) return cancelTimer(decelerationKeys[axis]);

    rt::Vec2 target = offset();
    target[axis] += scrollDistance[axis];
    scrollDistance[axis] *= decelerationRate;
    setOffset(target);

    const float least = (bounces() ? minInset : minContainerOffset())[axis];
    // Tests the position that was asked for, not the one setOffset allowed, so running into an
    // edge ends the fling even with speed left.
    const bool inside = target[axis] > least && target[axis] < maxContainerOffset()[axis];
    if (inside && std::abs(scrollDistance[axis]) > decelerationStopDistance) return;
    cancelTimer(decelerationKeys[axis]);
    changeRelocateState(axis == X ? RelocateCmd::Horizontal : RelocateCmd::Vertical);
    relocateContainer(axis);
}

// Changes only the given axis, so the other keeps its place. An axis the view does not scroll
// along is skipped, as is a bounce of no length.
void CustomedScrollView::relocateContainer(Axis axis) {
    if (direction() == (axis == X ? Direction::Vertical : Direction::Horizontal)) return;
    rt::Vec2 target = offset();
    target[axis] = restingOffset()[axis];
    if (target != offset()) setContentOffset(target, true);
}

// From Idle, Horizontal and then Vertical lead to Both; one Finished gives OneFinished and the
// next Idle. The rows follow the numeric order of the states, so the enumerators and the table
// must be reordered together.
void CustomedScrollView::changeRelocateState(RelocateCmd command) {
    using enum RelocateState;
    // A row for each state, a column for each command.
    static constexpr RelocateState next[5][3] = {
        {Horizontal, Both, Idle},         {Both, Vertical, Idle},       {Both, Both, OneFinished},
        {OneFinished, OneFinished, Idle}, {Horizontal, Vertical, Idle},
    };
    relocateState = next[static_cast<int>(relocateState)][static_cast<int>(command)];
}

void CustomedScrollView::addChild(rt::Node* node) {
    addChild(node, node->zOrder());
}

void CustomedScrollView::addChild(rt::Node* node, int z) {
    addChild(node, z, node->tag());
}

// Content goes to the inner node to get the margin's shift. The container is refused because it is
// an ancestor of that node. The anchor is set to the corner, so a child's position means its lower
// left.
void CustomedScrollView::addChild(rt::Node* node, int z, int tag) {
    node->setAnchor({0, 0});
    if (node != container()) innerNode->addChild(node, z, tag);
}

// Such a node stands outside the margin's shift, keeps its anchor and is not found by removeChild.
void CustomedScrollView::addChildToContainer(rt::Node* node, int z) {
    if (node != container()) container()->addChild(node, z);
}

void CustomedScrollView::removeChild(rt::Node* node, bool cleanup) {
    // Only direct children of the inner node are taken out; null and other nodes are ignored.
    if (node && node->parent() == innerNode) cleanup ? node->remove() : node->detach();
}

void CustomedScrollView::setContentPaused(bool paused) {
    container()->setPaused(paused);
    innerNode->setPaused(paused);
    // Names the direct children one by one; nodes put straight into the container are not among
    // them.
    for (rt::Node* child : innerNode->children()) child->setPaused(paused);
}

// Returns 0 when no handler is set for the kind.
int CustomedScrollView::getScriptHandler(int kind) const {
    const auto found = scriptHandlers.find(kind);
    return found == scriptHandlers.end() ? 0 : found->second;
}
