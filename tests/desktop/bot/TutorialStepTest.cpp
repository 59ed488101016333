#include "desktop/bot/Bot.h"

#include "desktop/host/DataDir.h"
#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "game/main/FTUEManager.h"
#include "runtime/scene/Director.h"
#include "runtime/scene/Layer.h"

#include <gtest/gtest.h>

namespace {

using namespace desktop;

// Steps that want the circle touched. Hands of kind 1 ask for a swipe to the right; the game shows one of
// kind 9 without a gesture.
constexpr const char* steps = R"(<infos><ftue>
  <item id="13" trigger="1"><layer circles="300,300,200" hand="1;300,300"/><layer circles="300,300,200"/></item>
  <item id="14" trigger="1"><layer circles="300,300,200" hand="9;300,300"/><layer circles="300,300,200"/></item>
</ftue></infos>)";

/// Stands for the game beneath the tutorial, and notes where a finger went down and where it came up.
struct Board final : rt::Layer {
    bool onTouchBegan(const rt::Touch& touch) override {
        down = touch.viewLocation;
        return true;
    }
    void onTouchEnded(const rt::Touch& touch) override { up = touch.viewLocation; }

    rt::Vec2 down{-1, -1};
    rt::Vec2 up{-1, -1};
};

TEST(TutorialStep, GetsTheGestureOfItsHandOrElseATap) {
    const Options options{.seed = 1, .offline = true, .headless = true};
    const DataDir dataDir(options);
    Host host(options, dataDir.path());
    Player player(host);
    player.wait(1);
    Application::shared()->getLanguage()->LoadXml(steps);
    FTUEManager& tutorial = *FTUEManager::shared();
    tutorial.loadFtueData();
    const rt::Ref<Board> board = rt::make<Board>();
    board->listenForTouch(-1000);
    rt::Director::shared().scene()->addChild(board);

    const auto gestureFor = [&](int step) {
        board->down = board->up = {-1, -1};
        tutorial.controlFtue(step);
        Bot(player, Bot::Style::Frugal, 1).attemptStep();
        tutorial.removeFtue();
        return board->up - board->down;
    };
    EXPECT_GT(gestureFor(13).x, 0);
    EXPECT_EQ(gestureFor(14), rt::Vec2(0, 0));
}

} // namespace
