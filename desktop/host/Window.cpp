#include "desktop/host/Window.h"

#include "desktop/host/GlAttributes.h"
#include "runtime/core/Log.h"
#include "runtime/render/Gpu.h"
#include "runtime/scene/Director.h"

#include <SDL.h>

namespace desktop {
namespace {

/// Without a display SDL falls back on drivers that show nothing, where a player would wait in vain.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

} // namespace

std::unique_ptr<Window> Window::open(Kind kind, rt::Size pixels, const std::string& title) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody polls for the quit event that SDL would make of Ctrl-C.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        rt::log("Cannot open a window: %s", SDL_GetError());
        return nullptr;
    }

    std::unique_ptr<Window> window(new Window(pixels));
    if (!hasDisplay()) {
        rt::log("Cannot open a window: there is no display");
        return nullptr;
    }
    askForGles2();
    window->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(pixels.width), static_cast<int>(pixels.height), SDL_WINDOW_OPENGL);
    if (!window->window_ || !window->createContext()) {
        rt::log("Cannot open a window with OpenGL ES 2: %s", SDL_GetError());
        return nullptr;
    }
    return window;
}

rt::Size Window::usableScreenSize() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
    SDL_Rect room{};
    if (hasDisplay()) SDL_GetDisplayUsableBounds(0, &room);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {room.w, room.h};
}

Window::~Window() {
    destroyContext();
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    // The GL driver stays loaded: unloading it would strand what it keeps, and the leak checker would report
    // that.
    SDL_GL_LoadLibrary(nullptr);
    SDL_DestroyWindow(window_);
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

bool Window::saveScreenshot(const std::string& path) {
    rt::Director::shared().draw();
    return rt::gpu::readScreen().savePng(path);
}

bool Window::recreateContext() {
    destroyContext();
    return createContext();
}

bool Window::createContext() {
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return false;
    SDL_GL_SetSwapInterval(0);
    rt::gpu::contextCreated();
    return true;
}

void Window::destroyContext() {
    if (!context_) return;
    rt::gpu::contextLost();
    SDL_GL_DeleteContext(std::exchange(context_, nullptr));
}

} // namespace desktop
