#pragma once

#include "desktop/host/Options.h"
#include "runtime/input/Touch.h"

#include <chrono>
#include <memory>

namespace desktop {

class LoopbackServers;
class Window;

/// The phone: it launches the game, gives it frames, input and lifecycle calls, and runs the Java side and
/// the servers beside it. A process has one, once.
class Host final {
public:
    /// Launches the game. Throws `Failure` when something that it needs cannot be had.
    Host(const Options& options, const std::string& dataDir);
    /// Ends the game in order.
    ~Host();

    /// Makes all of the game's chance from here on follow from the seed.
    static void seedGenerators(std::uint32_t seed);

    /// One frame, and the seconds that it stood for. Those are `seconds`, or else the interval that the game
    /// has asked for, which a host with a window waits out. With a window it is drawn, and the user's input
    /// arrives in it.
    float frame(std::optional<float> seconds = {});
    /// Whether the game or the user has asked to end.
    bool isOver() const;

    /// At a pixel of the window, y down.
    void touch(rt::TouchPhase phase, rt::Vec2 pixel, int finger = 0);
    void key(rt::Key key);
    void type(std::string_view text);
    void setInBackground(bool background);
    void loseContext();

    /// Draws a frame; a headless host opens its offscreen surface for that.
    Window& draw();
    void saveScreenshot(const std::string& path);
    /// Null when offline.
    LoopbackServers* servers() const { return servers_.get(); }

private:
    using Clock = std::chrono::steady_clock;

    void openWindow(const Options& options);
    void startServers(const std::string& dataDir);
    void startJava(const std::string& dataDir, const std::string& locale);
    Window& surface();
    float awaitNextFrame();
    void pollEvents();

    std::unique_ptr<Window> window_;
    std::unique_ptr<LoopbackServers> servers_;
    rt::Size size_;
    Clock::time_point lastFrame_ = Clock::now();
    bool headless_;
    bool inBackground_ = false;
    bool closed_ = false;
};

} // namespace desktop
