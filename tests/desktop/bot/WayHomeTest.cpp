#include "desktop/bot/WayHome.h"

#include "desktop/bot/Sight.h"
#include "desktop/driver/Screen.h"
#include "desktop/host/DataDir.h"
#include "desktop/host/Failure.h"
#include "game/components/panel/PanelManager.h"
#include "game/gameui/panel/CommonPanel.h"
#include "game/main/UIManager.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using namespace desktop;

auto failsAt(const char* place) {
    return testing::ThrowsMessage<Failure>(testing::EndsWith(place));
}

/// A headless game with a player who takes a tenth of a second between inputs.
struct Phone {
    explicit Phone(Options options) : options(options), dataDir(options), host(options, dataDir.path()) {
        player.setPace([] { return 0.1f; });
    }

    const Options options;
    const DataDir dataDir;
    Host host;
    Player player{host};
};

TEST(WayHome, IsFoundFromTheTitleButNotFromADeadEnd) {
    Phone phone({.seed = 1, .offline = true, .headless = true});
    Player& player = phone.player;
    const auto goHome = [&] { findWayHome(player, 1); };
    EXPECT_NO_THROW(goHome());

    CommonPanel* spinner = CommonPanel::createWithText("For ever");
    PanelManager::sharePanelManager()->addPanel(spinner, PanelManager::NonBlocking);
    EXPECT_THAT(goHome, failsAt("CommonPanel"));

    spinner->exit();
    EXPECT_NO_THROW(goHome());

    // The back key still works here, but that alone is no way out.
    UIManager::shared()->forbidTouch();
    EXPECT_THAT(goHome, failsAt("from map"));
}

TEST(WayHome, IsFoundFromBelowTheGearsMenuAndTheDebugTools) {
    Phone phone({.seed = 1, .debug = true, .headless = true});
    Host& host = phone.host;
    Player& player = phone.player;
    const auto gearAnswers = [] {
        return std::ranges::any_of(Sight::take().targets,
                                   [](const auto& target) { return target.name == "root/touchPanel"; });
    };
    ASSERT_TRUE(player.waitFor(gearAnswers));
    player.tap("touchPanel");
    // A touch that leaves the help button brings the debug tools up and folds the menu.
    player.wait(1);
    const rt::Vec2 help = screen::pixelOf(*screen::find("help"));
    player.drag(help, help + rt::Vec2(0, 300));
    ASSERT_NE(screen::find("closeBg_btn"), nullptr);
    // The tools hear touches first, but the menu key unfolds the menu above them.
    host.key(rt::Key::Menu);
    player.wait(1);
    ASSERT_NE(screen::find("black_img"), nullptr);
    EXPECT_NO_THROW(findWayHome(player, 1));
}

TEST(WayHome, IsFoundFromBelowTheDebugToolsOnTheMap) {
    Phone phone({.seed = 1, .debug = true, .offline = true, .headless = true});
    Player& player = phone.player;
    findWayHome(player, 1);

    // They cover the coins, which is where the way home knocks to hear that the map answers.
    UIManager::shared()->showTestLayer(true);
    player.wait(1);
    ASSERT_NE(screen::find("closeBg_btn"), nullptr);
    EXPECT_NO_THROW(findWayHome(player, 1));
    EXPECT_EQ(screen::find("closeBg_btn"), nullptr);
}

} // namespace
