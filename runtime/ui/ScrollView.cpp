/*
 * Scrolls a content panel whose place is stored as the distance from the view's upper left corner
 * to its own. Touches move the content at once and also add to a tally for the frame. While a
 * finger is down, `update` turns that tally into a speed; afterwards it spends the speed on
 * gliding and pulls the content back from beyond its ends. Moves pass through `scrollTo`, which
 * announces them.
 */
#include "runtime/ui/ScrollView.h"

#include "runtime/ui/Drag.h"

#include <glm/common.hpp>

namespace rt::ui {
namespace {

// Rates of exponential decay, per second.
constexpr float glideFriction = 3;
constexpr float edgeFriction = 25;
constexpr float springRate = 12;
constexpr float speedMemory = 30;

/// Past an end, the content follows this share of the finger's way.
constexpr float edgeGrip = 0.4f;
// Exponential decay never quite reaches zero, so motion below both limits is ended outright.
constexpr float restingSpeed = 10;
constexpr float restingDistance = 0.5f;
/// A touch that catches a list moving faster than this only stops it, and is no tap.
constexpr float catchingSpeed = 200;

} // namespace

ScrollView::ScrollView() : content_(make<Panel>()) {
    setTouchable(true);
    setClips(true);
    addChild(content_);
}

void ScrollView::setContentSize(Size size) {
    wantedContentSize_ = size;
    onResized();
}

void ScrollView::onResized() {
    Panel::onResized();
    // Taking the larger extent on each axis keeps `minOffset` at or below zero, which the clamp in
    // `withinRange` needs as its lower bound.
    const Vec2 extent = glm::max(wantedContentSize_.extent(), size().extent());
    content_->setSize({extent.x, extent.y});
    scrollTo(withinRange(scrolled_));
}

Vec2 ScrollView::offset() const {
    // With content 900 high in a view of 480, `minOffset().y` is -420: a stored 0 (top) gives -420
    // and a stored 420 (bottom) gives 0. Since the stored value counts from the top, content that
    // grows keeps its upper edge in place.
    return scrolled_ + Vec2(0, minOffset().y);
}

void ScrollView::setOffset(Vec2 offset) {
    speed_ = 0;
    scrollTo(offset - Vec2(0, minOffset().y));
}

Vec2 ScrollView::withinRange(Vec2 scrolled) const {
    return glm::clamp(scrolled, Vec2(minOffset().x, 0), Vec2(0, -minOffset().y));
}

float ScrollView::overshoot() const {
    // Signed: in a range of 0 to 420, 430 gives 10, -10 gives -10, and anything within gives 0.
    return (scrolled_ - withinRange(scrolled_))[axis()];
}

void ScrollView::scrollTo(Vec2 scrolled) {
    scrolled_ = scrolled;
    const Vec2 position = localBounds().origin() + offset();
    // No movement, no `onScrolled`.
    if (position == content_->position()) return;
    content_->setPosition(position);
    onScrolled();
}

void ScrollView::scrollBy(float distance) {
    Vec2 scrolled = scrolled_;
    scrolled[axis()] += distance;
    scrollTo(bounces_ ? scrolled : withinRange(scrolled));
}

void ScrollView::onScrolled() {
    if (const auto handler = onScroll) handler();
}

void ScrollView::followTouch(TouchPhase phase, const Touch& touch, Widget& target) {
    held_ = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    if (phase == TouchPhase::Began) {
        // Reads the old speed before the next line clears it.
        dragging_ = std::abs(speed_) > catchingSpeed;
        speed_ = dragged_ = 0;
    } else if (phase != TouchPhase::Cancelled) {
        drag(touch, target);
    }
}

void ScrollView::drag(const Touch& touch, Widget& target) {
    const float step = dragStep(*this, axis(), touch, target, dragging_);
    // The tally takes the finger's full step even past an end, where the content moves only 4
    // points for 10.
    dragged_ += step;
    scrollBy(overshoot() != 0 ? step * edgeGrip : step);
}

void ScrollView::update(float dt) {
    // Guards the division by `dt` below and keeps the tally for the next frame.
    if (dt <= 0) return;
    const float dragged = std::exchange(dragged_, 0);
    if (held_)
        speed_ = std::lerp(dragged / dt, speed_, std::exp(-speedMemory * dt));
    else
        coast(dt);
}

void ScrollView::coast(float dt) {
    const float beyond = overshoot();
    speed_ *= std::exp(-(beyond != 0 ? edgeFriction : glideFriction) * dt);
    if (std::abs(speed_) < restingSpeed) speed_ = 0;

    // The spring removes a share of the overshoot each frame: 20 points beyond, at 60 frames a
    // second, comes back by about 3.6.
    if (speed_ != 0 || std::abs(beyond) > restingDistance)
        scrollBy(speed_ * dt - beyond * (1 - std::exp(-springRate * dt)));
    else if (beyond != 0)
        scrollTo(withinRange(scrolled_));
}

void ScrollView::onEnter() {
    // Were this left true by a touch cut short, the list would never coast again.
    held_ = false;
    startUpdates();
    Panel::onEnter();
}

Widget* ScrollView::copyKind() const {
    auto* copy = make<ScrollView>();
    copyPanelTo(*copy);
    copy->direction_ = direction_;
    copy->bounces_ = bounces_;
    copy->wantedContentSize_ = wantedContentSize_;
    return copy;
}

void ScrollView::cloneChildrenInto(Widget& copy) const {
    const auto cloneChildren = [this](const Node& from, Node& to) {
        for (Node* child : from.children())
            if (auto* widget = dynamic_cast<Widget*>(child); widget && widget != content_)
                to.addChild(widget->clone());
    };
    cloneChildren(*this, copy);
    // The copy's constructor has already made its content panel, so the first pass skips the
    // original's and this one fills the new one.
    cloneChildren(*content_, static_cast<ScrollView&>(copy).content());
}

} // namespace rt::ui
