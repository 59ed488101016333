#pragma once

#include "engine/social/Social.h"
#include "runtime/core/Object.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CommonPanel;
class QuitPanel;

/// The dialogs that belong to no screen. Those that news may raise at any moment wait while the user
/// interface is loading.
class GlobalPanels final {
public:
    /// The end of the loading opens what has waited, in order of arrival.
    void setLoading(bool isLoading);

    // The wait for the server's start-of-game data. The configuration can switch these panels off.

    void requestTip();
    /// Adds to the tip that the profile has arrived.
    void announceFetched();
    void closeTips();
    void offerRetry();

    void toggleExitQuestion();
    /// `code` may be empty.
    void showSocialError(const std::string& key, const std::string& code);
    /// Covers a feed post from its beginning to its end, for the providers that show nothing themselves.
    void onShareProgress(const Social::Event& event);

private:
    /// Opens now, or else gives the place in the waiting list.
    std::optional<std::size_t> defer(std::function<void()> open);
    void showTip();
    void showFailure();
    void beginShare(const Partner::Action* action);
    void endShare(const Social::Event& event);

    bool loading = false;
    std::vector<std::function<void()>> deferred;
    std::optional<std::size_t> tipSlot; ///< Where the tip, or the failure panel, is waiting.
    std::string tipText;
    rt::Weak<CommonPanel> tipPanel;
    rt::Weak<QuitPanel> failurePanel;
    rt::Weak<QuitPanel> exitPanel;
    rt::Weak<CommonPanel> sharePanel;
    double shareStart = 0; ///< Seconds since 1970.
};
