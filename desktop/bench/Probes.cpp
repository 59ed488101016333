#include "desktop/bench/Probes.h"

#include "Config.h"
#include "desktop/bench/Gauges.h"
#include "desktop/bot/Bot.h"
#include "desktop/bot/Table.h"
#include "desktop/driver/Screen.h"
#include "desktop/driver/StartingSave.h"
#include "desktop/host/Failure.h"
#include "desktop/soak/Arcade.h"
#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "game/main/GameManager.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/render/Gpu.h"
#include "runtime/scene/Director.h"
#include "runtime/script/Script.h"
#include "runtime/ui/Widget.h"

#include <GLES2/gl2.h>
#include <lua.hpp>

#include <ctime>
#include <malloc.h>
#include <sched.h>

namespace desktop::bench {
namespace {

constexpr std::uint32_t seed = 1;
constexpr double mebibyte = 1 << 20;

float frameInterval() {
    return rt::Director::shared().frameInterval();
}

bool isUncovered() {
    return screen::value("panels") == "0" && screen::value("blocked") == "0";
}

/// The game on a new phone, online, with a player who has come as far as a level and owns no boosters.
class Session final {
public:
    enum class Display { Window, None };

    Session(int level, Display display) : level_(level), dataDir_({.headless = true}) {
        rt::setLogSink([](rt::LogLevel kind, std::string_view line) {
            if (kind == rt::LogLevel::Fault) std::fprintf(stderr, "%s\n", std::string(line).c_str());
        });
        const Options options{.locale = "en_US",
                              .size = Config::designSize,
                              .seed = seed,
                              .headless = display == Display::None};
        const std::string save[] = {"levels=" + std::to_string(level), "ftue=[12,91,111,131,141,151,261]"};
        writeStartingSave(dataDir_.path(), save, options.headless ? options.startTime : rt::clock::seconds());
        player_.emplace(host_.emplace(options, dataDir_.path()));
    }

    Player& player() { return *player_; }

    /// Until the button takes touches and nothing lies over it. The sign-in goes on behind it.
    void awaitPlayButton() {
        const auto takesTouches = [] {
            const auto* button = dynamic_cast<rt::ui::Widget*>(screen::find("btnPlay"));
            return button && button->isTouchable() && isUncovered();
        };
        if (!player().waitFor(takesTouches)) throw Failure("the Play button does not come to life");
    }

    /// Until the server's start-of-game data is in and the login's panel has gone. That panel comes up only
    /// once the sign-in has been answered, which can be after the button has come to life.
    void awaitLogin() {
        const auto isLoggedIn = [] { return Application::shared()->isGameInited() && isUncovered(); };
        if (!player().waitFor(isLoggedIn)) throw Failure("the Play button stays covered");
    }

    /// Backs out of whatever shows, until the map lies bare.
    void reachMap() {
        constexpr int attempts = 30;
        constexpr float timeForAPanel = 1.5f;
        for (int attempt = 0; attempt < attempts; ++attempt) {
            player().wait(timeForAPanel);
            if (screen::value("panels") != "0")
                host_->key(rt::Key::Back);
            else if (screen::value("screen") == "map" && isUncovered())
                return;
        }
        throw Failure("there is no way back to the map");
    }

    void enterMission() {
        player().tap("mission_" + std::to_string(level_));
        player().tap("play_btn");
    }

private:
    int level_;
    DataDir dataDir_;
    std::optional<Host> host_;
    std::optional<Player> player_;
};

/// Runs the frames without a pause, and tells how long each took until its last pixel was drawn.
void timeFrames(Player& player, std::function<void(double milliseconds)> onFrame) {
    player.setPace([onFrame = std::move(onFrame), start = nowMs()]() mutable {
        glFinish();
        onFrame(nowMs() - start);
        start = nowMs();
        return frameInterval();
    });
}

void scrollMap(Player& player) {
    constexpr float swipeSeconds = 1;
    const rt::Vec2 high = Config::designSize.extent() * rt::Vec2(0.5f, 0.25f);
    const rt::Vec2 low = Config::designSize.extent() * rt::Vec2(0.5f, 0.75f);
    for (const auto& [from, to] : {std::pair(low, high), std::pair(high, low)}) {
        player.drag(from, to, swipeSeconds);
        player.wait(swipeSeconds);
    }
}

void stayOnThisCore() {
    cpu_set_t cores{};
    CPU_SET(sched_getcpu(), &cores);
    sched_setaffinity(0, sizeof cores, &cores);
}

/// All that has been allocated and not freed, by anyone. Lua has a heap of its own.
double liveHeapMib() {
    lua_State* lua = rt::script::state();
    lua_gc(lua, LUA_GCCOLLECT, 0);
    const struct mallinfo2 heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd + lua_gc(lua, LUA_GCCOUNT, 0) * 1024.0) / mebibyte;
}

} // namespace

void probePlay(int level) {
    constexpr int moves = 8;

    Session session(level, Session::Display::Window);
    Player& player = session.player();
    session.awaitPlayButton();
    glFinish();
    report("ready_at_ms", nowMs());
    session.awaitLogin();
    report("signed_in_at_ms", nowMs());

    const auto ignore = [](double) {};
    timeFrames(player, ignore);
    player.tap("btnPlay");
    session.reachMap();
    timeFrames(player, [](double milliseconds) { report("map_frame_ms", milliseconds); });
    scrollMap(player);

    timeFrames(player, ignore);
    session.enterMission();
    Bot bot(player, Bot::Style::Frugal, seed);
    bot.play(0);
    timeFrames(player, [](double milliseconds) {
        report("draw_calls", rt::gpu::lastDrawCalls());
        if (!table::isPlayersTurn()) report("frame_ms", milliseconds);
    });
    const auto isWon = [] { return GameManager::shared()->getIsMissionComplete(); };
    for (int move = 0; move < moves && !isWon() && bot.awaitTurn(); ++move) {
        bot.act();
        player.waitFor([&] { return isWon() || table::isPlayersTurn(); });
    }
    report("memory_mib", peakResidentMib());
}

void probeSimulation() {
    constexpr int levelsApart = 19;

    stayOnThisCore();
    const soak::Plan plan{.seed = seed};
    soak::Arcade arcade(plan);
    for (int level = 1; level <= soak::Arcade::levelCount; level += levelsApart) {
        double gameSeconds = 0;
        arcade.player().setPace([&] {
            gameSeconds += frameInterval();
            return frameInterval();
        });
        const std::clock_t start = std::clock();
        arcade.load(level, level);
        arcade.enter();
        Bot(arcade.player(), Bot::Style::Frugal, seed).play();
        report("cpu_s", double(std::clock() - start) / CLOCKS_PER_SEC);
        report("game_s", gameSeconds);
        arcade.leave();
    }
    arcade.failOnFault();
}

void probeGrowth() {
    constexpr int level = 19;
    constexpr int roundsToWarmUp = 10;
    constexpr int rounds = 100;
    constexpr int roundsForEachWholeMission = 5;
    constexpr int movesBeforeGivingUp = 2;

    Session session(level, Session::Display::None);
    Player& player = session.player();
    session.awaitPlayButton();
    player.wait(1); // On the simulated clock the button is ready before the login's panel has come up.
    session.awaitLogin();
    player.tap("btnPlay");
    session.reachMap();

    for (int round = 1; round <= rounds; ++round) {
        Application::shared()->getUserData()->maxEnergy();
        session.enterMission();
        Bot bot(player, Bot::Style::Frugal, round);
        bot.play(movesBeforeGivingUp);
        // Textures take up memory only once they are drawn.
        player.host().draw();
        if (round % roundsForEachWholeMission == 1) {
            bot.play();
        } else if (!table::isPlayOver()) {
            player.host().key(rt::Key::Back);
            player.tap("ok_btn");
        }
        session.reachMap();
        player.host().draw();
        glFinish();
        if (round == roundsToWarmUp || round == rounds) report("heap_mib", liveHeapMib());
    }
}

} // namespace desktop::bench
