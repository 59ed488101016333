/*
 * Keeps a layer's touch and key registrations with the shared `Input` in step with its running
 * state and its switches. The setters act only on a real change, and `onEnter` and `onExit` repeat
 * the registration as the layer joins or leaves the scene.
 */
#include "runtime/scene/Layer.h"

#include "runtime/scene/Director.h"

namespace rt {

Layer::Layer() {
    setOrigin(Origin::FixedCorner);
    setAnchor(centreAnchor);
    setSize(windowSize());
}

void Layer::setTouchEnabled(bool enabled) {
    if (std::exchange(touchEnabled_, enabled) != enabled) registerForTouches(isRunning());
}

void Layer::setTouchMode(Input::Mode mode) {
    if (std::exchange(touchMode_, mode) != mode) registerForTouches(isRunning());
}

void Layer::setTouchPriority(int priority) {
    if (std::exchange(touchPriority_, priority) != priority) Input::shared().setTouchPriority(this, priority);
}

void Layer::listenForTouch(int priority) {
    setTouchMode(Input::Mode::SingleTouch);
    setTouchPriority(priority);
    // Switched on last, so that a layer that was off registers with the new mode and priority
    // already stored.
    setTouchEnabled(true);
}

void Layer::setKeysEnabled(bool enabled) {
    if (std::exchange(keysEnabled_, enabled) != enabled) registerForKeys(isRunning());
}

void Layer::onEnter() {
    // Before the children, so that a layer inside this one is newer and is asked first.
    if (touchEnabled_) registerForTouches(true);
    if (keysEnabled_) registerForKeys(true);
    Node::onEnter();
}

void Layer::onExit() {
    // `isRunning()` is still true until `Node::onExit` below, hence the explicit false.
    if (touchEnabled_) registerForTouches(false);
    if (keysEnabled_) registerForKeys(false);
    Node::onExit();
}

void Layer::registerForTouches(bool running) {
    if (running && touchEnabled_)
        Input::shared().addTouchHandler(this, this, touchMode_, touchPriority_);
    else
        Input::shared().removeTouchHandler(this);
}

void Layer::registerForKeys(bool running) {
    if (running && keysEnabled_)
        Input::shared().addKeyHandler(this, this);
    else
        Input::shared().removeKeyHandler(this);
}

} // namespace rt
