#pragma once

#include "runtime/core/Geometry.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace desktop {

/// A surface of fixed size with a current OpenGL ES 2 context and a stencil buffer. One at a time. It starts
/// SDL's video subsystem, so events can be polled while it lives, and tells the runtime about its context.
class Window final {
public:
    enum class Kind {
        OnScreen,
        Offscreen ///< Needs no display.
    };

    /// Null, with a log line that gives the reason, when it cannot be had.
    static std::unique_ptr<Window> open(Kind kind, rt::Size pixels, const std::string& title = {});
    /// The room that the desktop has for a window; no size when there is no display.
    static rt::Size usableScreenSize();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    rt::Size size() const { return size_; }
    SDL_Window* handle() const { return window_; }

    /// Shows what has been drawn. It does not wait for the display.
    void swap();
    /// Draws the director's scene and writes it to a PNG file.
    bool saveScreenshot(const std::string& path);
    /// Throws the context away and makes a new one, as a phone does behind the game's back.
    bool recreateContext();

private:
    explicit Window(rt::Size pixels) : size_(pixels) {}
    bool createContext();
    void destroyContext();

    rt::Size size_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace desktop
