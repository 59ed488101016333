#pragma once

#include "runtime/input/Input.h"
#include "runtime/scene/Node.h"

namespace rt {

/// A node of the window's size that can receive touches and keys while it is running, hidden or not.
/// Its position is that of its lower left corner, and it scales around its centre.
class Layer : public Node, public InputReceiver {
public:
    Layer();

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    /// Starts as multi-touch.
    void setTouchMode(Input::Mode mode);
    int touchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority);
    /// Single-touch mode at this priority, switched on.
    void listenForTouch(int priority);

    bool swallowsTouches() const override { return swallowsTouches_; }
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }

    void setKeysEnabled(bool enabled);

    void onEnter() override;
    void onExit() override;

private:
    void registerForTouches(bool running);
    void registerForKeys(bool running);

    Input::Mode touchMode_ = Input::Mode::MultiTouch;
    int touchPriority_ = 0;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    bool keysEnabled_ = false;
};

} // namespace rt
