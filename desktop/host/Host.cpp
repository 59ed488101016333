/*
 * Stands in for the phone around the game: it prepares files, language, fonts, clock or window,
 * servers and the Java side, and then launches the game. After that frame() drives everything,
 * taking input, pumping the Java side and stepping the director once per call. With a window the
 * clock is real and frames are waited for; a headless host moves a simulated clock instead and
 * opens a GL surface only when something asks for one. Input and lifecycle calls from scripts and
 * from SDL events go through the same methods, so both obey the same background rules.
 */
#include "desktop/host/Host.h"

#include "Config.h"
#include "EntryPoints.h"
#include "desktop/host/Failure.h"
#include "desktop/host/Window.h"
#include "desktop/java/JavaSide.h"
#include "desktop/servers/LoopbackServers.h"
#include "engine/util/MRandom.h"
#include "engine/util/MUtil.h"
#include "runtime/assets/Files.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Device.h"
#include "runtime/input/Input.h"
#include "runtime/scene/Director.h"
#include "runtime/script/Script.h"
#include "runtime/text/TextStyle.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <malloc.h>
#include <thread>

namespace desktop {
namespace {

rt::Director& director() {
    return rt::Director::shared();
}

std::string packFolder() {
    // The pack lies beside the folder of the executable: /x/bin/play leads to /x/pack/. The
    // closing slash lets subfolders be appended directly.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "pack/";
}

std::string localeOf(const Options& options) {
    if (!options.locale.empty()) return options.locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A headless run ignores the environment, so its language does not depend on the machine.
        const char* value = options.headless ? nullptr : std::getenv(variable);
        // Cuts off encoding and modifier: "de_DE.UTF-8" becomes "de_DE".
        if (value && *value) return {value, std::strcspn(value, ".@")};
    }
    return "en_US";
}

/// Names that the sprite fonts cannot spell are set in the device's Arial. This device has the game's own
/// lettering in its place, scaled to be as wide and with lines high enough for the dots below Arabic letters.
void installFonts() {
    rt::substituteFont("Arial", {.face = "Lemonada Bold", .emScale = 0.72f, .lineHeight = 1.33f});
}

/// Left to itself, the allocator soon takes blocks as large as decoded pictures from its heap, where they
/// stay resident after they are freed.
void mapLargeBlocks() {
    constexpr int largeBlock = 1 << 20;
    // Setting the threshold also stops glibc from raising it by itself. Blocks from 1 MiB up then
    // usually get their own mapping, which goes back to the system when they are freed.
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, 4 * largeBlock); // Or each frame would shrink the heap and grow it again.
}

rt::Size sizeThatFits(rt::Size screen) {
    constexpr float titleBar = 64;
    // Only the height decides, and the window is not enlarged: a screen 832 high gives (832 - 64)
    // / 1024 = 0.75, so a design of 684x1024 opens as 513x768.
    const float scale = std::min((screen.height - titleBar) / Config::designSize.height, 1.f);
    return {std::round(Config::designSize.width * scale), std::round(Config::designSize.height * scale)};
}

} // namespace

Host::Host(const Options& options, const std::string& dataDir)
    : size_(options.size.value_or(Config::designSize)), headless_(options.headless) {
    mapLargeBlocks();
    JavaSide::boot();
    const std::string package = packFolder() + (options.debug ? "debug/" : "release/");
    if (!std::filesystem::exists(package)) throw Failure("the content has not been built: " + package);
    rt::files::setPackageRoot(package);
    rt::files::setWritableDir(dataDir);

    const std::string locale = localeOf(options);
    // "de_DE" gives "de"; a locale without an underscore is used whole.
    rt::device::language = locale.substr(0, locale.find('_'));
    installFonts();

    if (headless_)
        rt::clock::simulateFrom(options.startTime);
    else
        openWindow(options);
    // The servers come before the Java side, whose settings carry their address, and before the
    // launch, so that the scripts' "host" table is already set.
    if (!options.offline) startServers(dataDir);
    startJava(dataDir, locale);

    // Launched only now, because openWindow() may have changed the size.
    tidewyn::nativeInit(size_.width, size_.height);
    // Seeding follows the launch, so random numbers drawn during it do not shift the sequence that
    // the seed gives.
    if (options.seed) seedGenerators(*options.seed);
}

Host::~Host() {
    // The game shuts down while its window and servers still exist, since members are destroyed
    // after this body. The presenter holds `this` and is cleared before the window goes.
    tidewyn::shutDown();
    director().setPresenter({});
    rt::Audio::shared().close();
}

void Host::seedGenerators(std::uint32_t seed) {
    // The C library keeps separate states for the drand48 family and for rand(), so each needs the
    // seed.
    srand48(seed);
    std::srand(seed);
    MUtil::getInstance();
    MRandom::setSeed(seed);
}

void Host::openWindow(const Options& options) {
    const rt::Size screen = Window::usableScreenSize();
    if (screen == rt::Size()) throw Failure("there is no display; try --headless --script FILE");
    // A size from the options is taken as it is, even if the screen is smaller.
    if (!options.size) size_ = sizeThatFits(screen);

    window_ = Window::open(Window::Kind::OnScreen, size_, "Tidewyn");
    if (!window_) throw Failure("cannot open a window with OpenGL ES 2");
    director().setPresenter([this] { window_->swap(); });
    rt::Audio::shared().open();
}

void Host::startServers(const std::string& dataDir) {
    servers_ = std::make_unique<LoopbackServers>(dataDir, packFolder());
    if (!servers_->isRunning()) throw Failure("cannot start the local servers; try --offline");
    rt::script::setGlobalTable("host", {{"dataHost", servers_->gameUrl()},
                                        {"messageHost", servers_->gameUrl()},
                                        {"updateHost", servers_->updateUrl()}});
}

void Host::startJava(const std::string& dataDir, const std::string& locale) {
    const JavaSide::Settings settings{dataDir, locale, Config_PACKAGE_VERSION,
                                      servers_ ? servers_->url() : ""};
    if (!JavaSide::start(settings)) throw Failure("cannot start the Java side");
}

float Host::frame(std::optional<float> seconds) {
    // A given length wins and is not waited for. Otherwise a headless frame takes exactly the
    // director's interval, and a windowed one the time that really passed.
    const float dt = seconds ? *seconds : headless_ ? director().frameInterval() : awaitNextFrame();
    if (headless_)
        rt::clock::advance(dt);
    else
        pollEvents();

    JavaSide::pump(dt);
    director().step(dt);
    // A headless frame is stepped but not drawn, and with a window nothing is drawn while the
    // director is not animating.
    if (!headless_ && director().isAnimating()) draw().swap();
    return dt;
}

float Host::awaitNextFrame() {
    using Seconds = std::chrono::duration<float>;
    // Measured from the last frame's wake-up, so the work done since then is part of the interval.
    // If that took longer, the sleep returns at once.
    std::this_thread::sleep_until(lastFrame_ +
                                  std::chrono::round<Clock::duration>(Seconds(director().frameInterval())));
    const Clock::time_point previous = std::exchange(lastFrame_, Clock::now());
    // Returns the measured time, not the interval: a frame that comes 50 ms after the last one
    // reports 0.05 even if 1/60 was asked for.
    return Seconds(lastFrame_ - previous).count();
}

bool Host::isOver() const {
    return closed_ || director().isEnding() || JavaSide::exitRequested();
}

void Host::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                touch(event.button.state == SDL_PRESSED ? rt::TouchPhase::Began : rt::TouchPhase::Ended,
                      {event.button.x, event.button.y});
            break;
        case SDL_MOUSEMOTION:
            // Motion without the left button held is no touch, as a finger that hovers is not
            // felt.
            if (event.motion.state & SDL_BUTTON_LMASK)
                touch(rt::TouchPhase::Moved, {event.motion.x, event.motion.y});
            break;
        case SDL_TEXTINPUT: type(event.text.text); break;
        case SDL_KEYDOWN:
            // These two keys bring no SDL_TEXTINPUT, so they are passed on as control characters,
            // repeats included. Escape and M act once per press, and M stays a letter while a text
            // field wants input.
            if (const SDL_Keycode code = event.key.keysym.sym; code == SDLK_BACKSPACE || code == SDLK_RETURN)
                type(code == SDLK_BACKSPACE ? "\b" : "\n");
            else if (code == SDLK_ESCAPE && !event.key.repeat)
                key(rt::Key::Back);
            else if (code == SDLK_m && !event.key.repeat && !rt::Input::shared().wantsText())
                key(rt::Key::Menu);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setInBackground(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) setInBackground(false);
            break;
        }
    }
}

void Host::touch(rt::TouchPhase phase, rt::Vec2 pixel, int finger) {
    // In the background no new touch begins, but moves and ends still pass, so a finger that was
    // down beforehand can be lifted.
    if (!inBackground_ || phase != rt::TouchPhase::Began) director().touch(phase, finger, pixel);
}

void Host::key(rt::Key key) {
    if (!inBackground_) rt::Input::shared().key(key);
}

void Host::type(std::string_view text) {
    if (!inBackground_) rt::Input::shared().text(text);
}

void Host::setInBackground(bool background) {
    // Only a change is passed on; a repeated call with the same state would otherwise send the
    // game a second lifecycle call.
    if (std::exchange(inBackground_, background) == background) return;
    background ? tidewyn::enterBackground() : tidewyn::enterForeground();
}

void Host::loseContext() {
    // The new context must exist before nativeInit runs again, this time with the size of the
    // launch.
    if (!surface().recreateContext()) throw Failure("cannot make a new GL context");
    tidewyn::nativeInit(size_.width, size_.height);
}

Window& Host::surface() {
    // Opened at first need and then kept. A host with a window already has one from its
    // constructor, so this makes a surface only for a headless host.
    if (!window_) window_ = Window::open(Window::Kind::Offscreen, size_);
    if (!window_) throw Failure("cannot open an offscreen GL context");
    return *window_;
}

Window& Host::draw() {
    // The surface is fetched first because the director needs a GL context to draw into. Swapping
    // is left to the caller.
    Window& window = surface();
    director().draw();
    return window;
}

void Host::saveScreenshot(const std::string& path) {
    if (!surface().saveScreenshot(path)) throw Failure("cannot write " + path);
}

} // namespace desktop
