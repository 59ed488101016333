/*
 * Feels its way by looking, making one input, waiting and looking again. findWayHome() hands each
 * Sight to Seeker::advance(), which has a fixed answer for the places it knows and mixes Back with
 * random taps elsewhere. The search ends when the shop opens from the map or the game has quit.
 */
#include "desktop/bot/WayHome.h"

#include "desktop/bot/Bot.h"
#include "desktop/bot/Sight.h"
#include "desktop/bot/Table.h"
#include "desktop/driver/Screen.h"
#include "desktop/host/Failure.h"
#include "game/components/panel/PanelManager.h"
#include "game/main/FTUEManager.h"
#include "runtime/ui/Widget.h"

#include <algorithm>

namespace desktop {
namespace {

/// Together they outlast the slowest answer of a store or a server.
constexpr int mostAttempts = 200;
// Also how long the shop has to open after a touch. Two hundred such waits make at least 140
// seconds.
constexpr float secondsForAttempt = 0.7f;

class Seeker final {
public:
    Seeker(Player& player, std::uint32_t seed)
        : player_(player), bot_(player, Bot::Style::Frugal, seed), random_(seed) {}

    /// One step in the right direction. True when it proved to be the last.
    bool advance(const Sight& sight, bool isRepeat) {
        // A tutorial goes first, whatever is in front. In an unknown place the first input is
        // Back; when the place repeats, Back and a random target get even chances, so that a panel
        // deaf to Back can still be left.
        if (FTUEManager::shared()->isShowing())
            bot_.followStep();
        else if (sight.front() == "map")
            return opensShop(sight);
        else if (sight.front() == "title")
            leaveTitle(sight);
        else if (sight.front() == "mission")
            askToLeaveMission();
        else if (sight.front() == "QuitPanel")
            tapIfShown(sight.screen == "mission" ? "ok_btn" : "cancel_btn");
        else if (!isRepeat || sight.targets.empty() || random_() % 2 == 0)
            pressBack();
        else
            player_.tap(sight.targets[random_() % sight.targets.size()].pixel);
        return false;
    }

private:
    void tapIfShown(const char* name) {
        if (const rt::Node* node = screen::find(name)) player_.tap(screen::pixelOf(*node));
    }

    /// A button can lie below the debug tools, which go by their own button, or below the backdrop of the
    /// gear's menu, which goes at a touch.
    static bool isCovered(const Sight& sight, const std::string& name) {
        // Touchable by itself yet not among the targets means that something lies over it.
        const auto* button = dynamic_cast<const rt::ui::Widget*>(screen::find(name));
        return button && button->isTouchable() &&
               std::ranges::none_of(sight.targets,
                                    [&](const auto& target) { return target.name.ends_with("/" + name); });
    }

    // Without the debug tools' button, the first target is the one to touch: a backdrop clears the
    // list just before it is added.
    void uncover(const Sight& sight) {
        if (screen::find("closeBg_btn"))
            tapIfShown("closeBg_btn");
        else if (!sight.targets.empty())
            player_.tap(sight.targets.front().pixel);
    }

    void leaveTitle(const Sight& sight) {
        if (isCovered(sight, "btnPlay"))
            uncover(sight);
        else
            tapIfShown("btnPlay");
    }

    void pressBack() { player_.host().key(rt::Key::Back); }

    void askToLeaveMission() {
        // awaitTurn() throws if the board never rests, and that ends the whole search.
        if (!table::isPlayOver()) bot_.awaitTurn();
        pressBack();
    }

    bool opensShop(const Sight& sight) {
        // The manager can still report a panel while front() already says "map"; the next attempt
        // looks again.
        if (PanelManager::sharePanelManager()->isPanelShowing()) return false;
        if (isCovered(sight, "coin_bar")) {
            uncover(sight);
            return false;
        }
        tapIfShown("coin_bar");
        return player_.waitFor([] { return Sight::take().front() == "AddCoinPanel"; }, secondsForAttempt);
    }

    Player& player_;
    Bot bot_;
    std::mt19937 random_;
};

} // namespace

void findWayHome(Player& player, std::uint32_t seed) {
    Seeker seeker(player, seed);
    std::string place;
    for (int attempt = 0; attempt < mostAttempts; ++attempt) {
        const Sight sight = Sight::take();
        // Stores the new place and compares it with the previous one: "mission" followed by
        // "mission > QuitPanel" is no repeat.
        const bool isRepeat = std::exchange(place, sight.place()) == sight.place();
        if (player.host().isOver() || seeker.advance(sight, isRepeat)) return;
        player.wait(secondsForAttempt);
    }
    throw Failure("no input leads away from " + place);
}

} // namespace desktop
