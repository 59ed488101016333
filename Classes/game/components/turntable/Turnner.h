#pragma once

#include "engine/util/EventContainer.h"
#include "runtime/scene/Node.h"

/// The motion of the prize wheel, in whole degrees: it speeds up, spins, and slows down onto a given angle.
/// It draws nothing, and runs on the time of the node that it hangs on.
class Turnner final : public rt::Node {
public:
    /// Is given an angle from 0 to 359.
    using Listener = std::function<void(int angle)>;

    Turnner() { startUpdates(); }

    void start(int angle);
    /// It runs just before the last step is reported.
    void setCompleteCallback(std::function<void()> callback) { onComplete = std::move(callback); }

    void update(float dt) override;
    /// Ends a spin at once, with its callback, which shows the prize even when the game quits or restarts.
    void onExit() override;

    EventContainer<Listener> listeners;

private:
    void finish();
    void turnTo(int angle);

    std::function<void()> onComplete;
    bool spinning = false;
    float elapsed = 0;
    int target = 0;
    int current = 0;
};
