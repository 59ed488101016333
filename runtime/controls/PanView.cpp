/*
 * Moves and scales a container under a fixed window. Touches are collected in `fingers_`: one
 * finger goes through `drag`, two through `setZoom`, and letting go after a drag starts `fling`,
 * whose timer runs `glide` until the content rests. All of these move the container through
 * `setOffset`, which applies the limits when the view does not bounce and then calls `onScrolled`.
 * Drag and pinch state lasts until the last finger is lifted.
 */
#include "runtime/controls/PanView.h"

#include "runtime/actions/Actions.h"
#include "runtime/render/Renderer.h"
#include "runtime/scene/Director.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

constexpr std::size_t mostFingers = 3;
constexpr float dragThresholdInches = 0.04375f;
constexpr float pixelsPerInch = 160;

constexpr std::string_view glideKey = "glide";
constexpr float glideFriction = 0.95f;
/// The share of an overshoot that is taken back in each frame.
constexpr float springiness = 0.3f;

float inches(float points) {
    // Converts points to frame pixels by the mean of both scales. At a scale of 2, the drag
    // threshold of 7 pixels is 3.5 points.
    const Vec2 scale = Director::shared().frameSize().extent() / windowSize().extent();
    return points * (scale.x + scale.y) / 2 / pixelsPerInch;
}

} // namespace

PanView::PanView(Size viewSize, Node* container) : container_(container ? container : make<Node>()) {
    setSize(viewSize);
    // With this anchor the position is the lower left corner, which the offset arithmetic relies
    // on.
    container_->setAnchor({0, 0});
    container_->setPosition({0, 0});
    addChild(container_);
    setSwallowsTouches(false);
    listenForTouch(0);
}

bool PanView::shows(const Node& child) const {
    return localBounds().intersects(container_->toParent()(child.bounds()));
}

Vec2 PanView::restingOffset() const {
    const Vec2 least = minOffset();
    // The order of the bounds matters only when the content is smaller than the window and `least`
    // is positive. For 60 in a window of 100, `least` is 40: x rests at 0 and y at 40, which is
    // the top left.
    return {std::min(std::max(offset().x, least.x), 0.f), std::max(std::min(offset().y, 0.f), least.y)};
}

void PanView::setOffset(Vec2 offset) {
    holdForFrame(); // Whoever is told may remove the view.
    container_->setPosition(offset);
    if (!bounces_) container_->setPosition(restingOffset());
    onScrolled();
}

void PanView::setZoom(float zoom) {
    if (zoom == this->zoom()) return;
    const Vec2 fixed = pinchSpread_ > 0 ? touchPoint_ : size().centre();
    const Vec2 inContainer = container_->toParent().inverse()(fixed);
    container_->setScale(std::clamp(zoom, leastZoom_, mostZoom_));
    // Scaling shifts the content under the fixed point. From offset 0, zooming from 1 to 2 around
    // 50 moves that content to 100; the drift of 50 is taken back by an offset of -50.
    const Vec2 drift = container_->toParent()(inContainer) - fixed;
    onZoomed();
    setOffset(offset() - drift);
}

void PanView::zoomOver(float seconds, float zoom) {
    if (seconds <= 0) return setZoom(zoom);
    run(act::tween(seconds,
                   [this, from = this->zoom(), zoom](Node&, float t) { setZoom(std::lerp(from, zoom, t)); }));
}

void PanView::setZoomLimits(float least, float most) {
    leastZoom_ = least;
    mostZoom_ = std::max(least, most);
}

bool PanView::onTouchBegan(const Touch& touch) {
    // Once a drag has begun, further fingers are refused, so it cannot turn into a pinch.
    if (!isShown() || fingers_.size() >= mostFingers || moved_ || !viewRect().contains(touch.location))
        return false;
    fingers_[touch.id] = touch.location;
    if (fingers_.size() == 1) {
        touchPoint_ = worldToLocal(touch.location);
        velocity_ = {0, 0};
        dragging_ = true;
    } else if (fingers_.size() == 2) {
        touchPoint_ = worldToLocal((fingers_.begin()->second + fingers_.rbegin()->second) / 2.f);
        pinchSpread_ = fingerSpread();
        dragging_ = false;
    }
    return true;
}

void PanView::onTouchMoved(const Touch& touch) {
    if (!isVisible() || !fingers_.contains(touch.id)) return;
    fingers_[touch.id] = touch.location;
    if (fingers_.size() == 1 && dragging_)
        drag(worldToLocal(touch.location));
    else if (fingers_.size() == 2 && pinchSpread_ > 0)
        setZoom(zoom() * fingerSpread() / pinchSpread_);
}

void PanView::onTouchEnded(const Touch& touch) {
    if (fingers_.size() == 1 && fingers_.contains(touch.id) && moved_) fling(velocity_);
    lift(touch.id);
}

void PanView::onTouchCancelled(const Touch& touch) {
    lift(touch.id);
}

void PanView::onExit() {
    // The end of a touch that is under way will never arrive.
    while (!fingers_.empty()) lift(fingers_.begin()->first);
    Layer::onExit();
}

void PanView::lift(int finger) {
    fingers_.erase(finger);
    // After a pinch the remaining finger does not drag, because `dragging_` stays false until a
    // new first touch.
    if (!fingers_.empty()) return;
    dragging_ = moved_ = false;
    pinchSpread_ = 0;
}

Vec2 PanView::alongDirection(Vec2 movement) const {
    return {direction_ == Direction::Vertical ? 0 : movement.x,
            direction_ == Direction::Horizontal ? 0 : movement.y};
}

float PanView::fingerSpread() const {
    return distance(container_->worldToLocal(fingers_.begin()->second),
                    container_->worldToLocal(fingers_.rbegin()->second));
}

void PanView::drag(Vec2 point) {
    const Vec2 movement = alongDirection(point - touchPoint_);
    // `touchPoint_` stays put below the threshold, so small moves add up.
    if (!moved_ && inches(length(movement)) < dragThresholdInches) return;
    touchPoint_ = point;
    // The way to the threshold does not count, or the content would jump.
    const bool first = !std::exchange(moved_, true);
    // Outside the window the content stands still, but `touchPoint_` has followed, so coming back
    // causes no jump.
    if (!localBounds().contains(point)) return;
    velocity_ = first ? Vec2(0, 0) : movement;
    setOffset(offset() + velocity_);
}

void PanView::fling(Vec2 velocity) {
    velocity_ = velocity;
    every(glideKey, 0, [this](float) { glide(); });
}

void PanView::glide() {
    // A finger on the view suspends the glide; the timer stays.
    if (!fingers_.empty()) return;
    const Vec2 back = alongDirection(restingOffset() - offset());
    // Speed fades slowly within the limits and quickly beyond them: 10 becomes 9.5 or 3.
    for (const int axis : {0, 1}) velocity_[axis] *= back[axis] == 0 ? glideFriction : springiness;
    const bool arrives = length(velocity_) < 1 && length(back) < 1;
    // Cancelled before `setOffset`, whose `onScrolled` might start a new fling under the same key.
    if (arrives) cancelTimer(glideKey);
    // An overshoot of 10 with no speed left shrinks to 7, then 4.9, and is closed in one step once
    // it is below 1.
    setOffset(offset() + (arrives ? back : velocity_ + back * springiness));
}

void PanView::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (clips_) renderer.pushScissor((parentToWorld * toParent())(localBounds()));
    Layer::visit(renderer, parentToWorld);
    if (clips_) renderer.popScissor();
}

} // namespace rt
