#include "runtime/scene/Director.h"

#include "runtime/core/Worker.h"
#include "runtime/input/Input.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace rt {
namespace {

/// After a longer stall the game carries on where it was rather than leaping ahead.
constexpr float longestStep = 0.25f;

void openFrame(float dt) {
    Worker::deliver();
    Node::advanceActions(dt);
}

} // namespace

Director& Director::shared() {
    static auto& instance = []() -> Director& {
        // Inside the scheduler's tick, so that a timer which an answer or an action sets waits for the next.
        Scheduler::shared().everyFrame(make<Object>(), "opening", openFrame, INT_MIN);
        return *new Director;
    }();
    return instance;
}

void Director::setFrameSize(Size pixels) {
    frameSize_ = windowSize_ = pixels;
}

void Director::setDesignSize(Size design, Fit fit) {
    const double aspect = double(frameSize_.width) / frameSize_.height;
    windowSize_ = fit == Fit::FixedWidth ? Size(design.width, std::round(design.width / aspect))
                                         : Size(std::round(design.height * aspect), design.height);
}

void Director::runScene(Node* scene) {
    nextScene_ = scene;
}

void Director::step(float dt) {
    if (!animating_) return;

    if (nextScene_) {
        if (scene_) scene_->onExit();
        scene_ = std::exchange(nextScene_, nullptr);
        scene_->onEnter();
    }
    lastStep_ = std::clamp(dt, 0.f, longestStep);
    Scheduler::shared().tick(lastStep_);
    Object::endFrame();
}

void Director::touch(TouchPhase phase, int id, Vec2 pixel) {
    const Vec2 view = pixel * windowSize_.extent() / frameSize_.extent();
    Input::shared().touch(phase, id, {view.x, windowSize_.height - view.y}, view);
}

Vec2 Director::worldToPixel(Vec2 point) const {
    return Vec2(point.x, windowSize_.height - point.y) * frameSize_.extent() / windowSize_.extent();
}

void Director::shutDown() {
    if (scene_) scene_->onExit();
    scene_ = nextScene_ = nullptr;
    Object::endFrame();
}

} // namespace rt
