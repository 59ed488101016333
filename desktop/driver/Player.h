#pragma once

#include "desktop/host/Host.h"

#include <functional>

namespace desktop {

/// A hand and some patience: plays the game through its host as a person would. Places are pixels of the
/// window, y down, and times are seconds of the game. What cannot be done throws `Failure`.
class Player final {
public:
    static constexpr float usualPatience = 30;

    explicit Player(Host& host) : host_(host) {}

    Host& host() const { return host_; }

    /// Gives the length of each frame from now on, and none is waited for; empty for the game's own rate.
    void setPace(std::function<float()> pace) { pace_ = std::move(pace); }

    /// Lets one frame pass, and returns its length.
    float frame();
    void wait(float seconds);
    /// False when the time has run out first.
    bool waitFor(const std::function<bool()>& condition, float patience = usualPatience);

    void tap(rt::Vec2 pixel);
    /// Waits for the node to show and come to rest, and touches its middle. Fails for a widget that the touch
    /// does not reach.
    void tap(const std::string& name);
    void drag(rt::Vec2 from, rt::Vec2 to, float seconds = 0.3f);

private:
    void awaitRest(const std::string& name);

    Host& host_;
    std::function<float()> pace_;
};

} // namespace desktop
