#pragma once

#include "runtime/input/Touch.h"
#include "runtime/scene/Node.h"

#include <functional>

namespace rt {

/// Owns the scene and turns the host's frames into game time and pictures.
///
/// The "frame" is the host's surface, in pixels; the "window" is the same area in design points.
class Director final {
public:
    /// Which side of the design size is kept; the other follows the frame's shape.
    enum class Fit { FixedWidth, FixedHeight };

    static Director& shared();

    Size frameSize() const { return frameSize_; }
    Size windowSize() const { return windowSize_; }
    void setDesignSize(Size design, Fit fit);

    /// The scene starts running at the beginning of the next frame.
    void runScene(Node* scene);
    Node* scene() const { return scene_; }

    /// The seconds between frames that the game asks of the host.
    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    /// While stopped, frames do nothing, and the time that passes is not made up for.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// Asks the host to end once this frame is over.
    void end() { ending_ = true; }
    bool isEnding() const { return ending_; }

    bool showsStatistics() const { return showsStatistics_; }
    void setShowsStatistics(bool shows) { showsStatistics_ = shows; }

    /// Draws and shows one node at once, for a picture that must be up before a long step.
    void presentNow(Node& picture);

    // The host's side.

    void setFrameSize(Size pixels);
    /// How `presentNow` gets a drawn frame onto the screen. Without one it does nothing.
    void setPresenter(std::function<void()> presenter) { presenter_ = std::move(presenter); }
    /// One frame of game time: background results, actions, timers, and the release of short-lived objects.
    void step(float dt);
    /// Draws the scene into the current GL context. Nothing in the game depends on being drawn.
    void draw();
    /// A finger at a pixel of the frame, y down.
    void touch(TouchPhase phase, int id, Vec2 pixel);
    Vec2 worldToPixel(Vec2 point) const;
    /// Takes the scene down.
    void shutDown();

private:
    Ref<Node> scene_;
    Ref<Node> nextScene_;
    std::function<void()> presenter_;
    Size frameSize_{684, 1024};
    Size windowSize_ = frameSize_;
    float frameInterval_ = 1.f / 60;
    float lastStep_ = 0;
    bool animating_ = true;
    bool ending_ = false;
    bool showsStatistics_ = false;
};

/// The window's size in design points.
inline Size windowSize() {
    return Director::shared().windowSize();
}

} // namespace rt
