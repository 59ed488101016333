/*
 * Starts the game to one of three depths, each building on `prepareGame`: the surroundings alone,
 * the application object, or a full launch up to the loaded interface. Waiting is done by running
 * simulated frames until a condition holds.
 */
#include "tests/support/Game.h"

#include "AppDelegate.h"
#include "EntryPoints.h"
#include "engine/app/AppEvent.h"
#include "game/main/MainApplication.h"
#include "runtime/assets/Files.h"
#include "runtime/core/Clock.h"
#include "runtime/scene/Director.h"
#include "runtime/script/Script.h"

#include <gtest/gtest.h>

namespace test {
namespace {

constexpr std::int64_t someMorning = 1'700'000'000;
constexpr float framesPerSecond = 60;

} // namespace

std::string dataDir() {
    return tempDir() + "data/";
}

void prepareGame(const GameOptions& options) {
    if (!rt::clock::isSimulated()) rt::clock::simulateFrom(someMorning);
    const std::string pack = buildDir() + (options.release ? "pack/release" : "pack/debug");
    // A given root wins over `release`, which only chooses between the two generated packs.
    rt::files::setPackageRoot(options.packageRoot.empty() ? pack : options.packageRoot);
    rt::files::setWritableDir(dataDir());
    rt::Director::shared().setFrameSize({options.frameWidth, options.frameHeight});
    rt::script::setGlobalTable("host", {{"dataHost", options.dataHost}, {"updateHost", options.updateHost}});
    AppDelegate::setUpRuntime();
}

MainApplication& createApp(const GameOptions& options) {
    prepareGame(options);
    return *MainApplication::sharedApp();
}

MainApplication& bootGame(const GameOptions& options) {
    prepareGame(options);
    bool loaded = false;
    // Listens before the launch so that no event is missed. The lambda refers to the local
    // `loaded`, so it must be removed before this function returns, also after a timeout.
    AppEvent::add(AppEvent::UILoading, "bootGame",
                  [&](AppEvent* event) { loaded = event->attr("status") == "ended"; });
    tidewyn::nativeInit(options.frameWidth, options.frameHeight);
    EXPECT_TRUE(runUntil([&] { return loaded; })) << "the interface never finished loading";
    AppEvent::remove(AppEvent::UILoading, "bootGame");
    return *MainApplication::sharedApp();
}

bool runUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before each frame and once more at the end, so it must bear repeated
    // calls. Ten seconds allow 600 frames; zero runs none.
    for (float frames = seconds * framesPerSecond; frames > 0 && !condition(); --frames) runFrames(1);
    return condition();
}

} // namespace test
