#include "desktop/bot/WayHome.h"

#include "desktop/host/DataDir.h"
#include "desktop/host/Failure.h"
#include "game/components/panel/PanelManager.h"
#include "game/gameui/panel/CommonPanel.h"
#include "game/main/UIManager.h"

#include <gmock/gmock.h>

namespace {

using namespace desktop;

auto failsAt(const char* place) {
    return testing::ThrowsMessage<Failure>(testing::EndsWith(place));
}

TEST(WayHome, IsFoundFromTheTitleButNotFromADeadEnd) {
    const Options options{.seed = 1, .offline = true, .headless = true};
    const DataDir dataDir(options);
    Host host(options, dataDir.path());
    Player player(host);
    player.setPace([] { return 0.1f; });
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

} // namespace
