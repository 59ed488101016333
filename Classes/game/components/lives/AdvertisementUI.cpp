/*
 * Takes a rewarded video from the tap to its end. onTouchPlay() asks the SDK for an ad and locks
 * the play button if one has started; onAdState() then either closes the view or unlocks the
 * button for another try. Closing the view by hand cancels the ad first.
 */
#include "game/components/lives/AdvertisementUI.h"

#include "Config.h"
#include "game/components/panel/PanelManager.h"
#include "game/gameui/panel/CommonPanel.h"

namespace {

// Four hours.
constexpr float secondsBetweenVideos = 14400;

} // namespace

bool AdvertisementUI::init() {
    if (!initWithLayout("showAd.ExportJson")) return false;
    closeOnBack = false;
    setBlackLayerEnable(true);
    setKey("explantation_lbf", FontType::FONT_OUTLINE_YELLOW, "ShowAd_explantation");
    setExplantationWithKey("");
    bindButton("playBtn_img", noSound, [this] { onTouchPlay(); });
    bindButton("closeBg_btn", noSound, [this] { onTouchClose(); });

    const rt::Vec2 offset = Config::getOffsetToCenter();
    shift("closeBg_btn", offset);
    shift("water_fish_img", {0, -offset.y});
    return true;
}

void AdvertisementUI::setExplantationWithKey(const std::string& key) {
    setKey("state_lbf", FontType::FONT_OUTLINE_BLUE, key);
}

void AdvertisementUI::setPlayBtnEnable(bool enabled) {
    setTouchable("playBtn_img", enabled);
}

void AdvertisementUI::onTouchPlay() {
    // The ad may report back after the view has gone, so the callback is tied to the view's life.
    const auto onState =
        rt::whileAlive(this, [this](SDK::AdState state, SDK::AdInfo* ad) { onAdState(state, *ad); });
    const bool started = SDK::showAds(SDK::AdPlacement::FyberVideo, onState, secondsBetweenVideos);
    setExplantationWithKey(started ? "ShowAd_loading" : "ShowAd_cannotShow");
    // Locked while a request is running, so that a second tap cannot start another. If none has
    // started, the button stays open for a new try.
    setPlayBtnEnable(!started);
}

void AdvertisementUI::onTouchClose() {
    SDK::cancelShowAd();
    exit();
}

void AdvertisementUI::onAdState(SDK::AdState state, SDK::AdInfo& ad) {
    using enum SDK::AdState;
    switch (state) {
    case Over:
    case Closed:
    case Cancelled:
    // Four states end the view. Dropping the callback first keeps a later state of the same ad
    // from calling exit() a second time.
    case Shown: ad.callback = nullptr; return exit();
    case NoneAvailable: return offerRetry("ShowAd_notAvailable_title", "ShowAd_notAvailable_content");
    case Interrupted: return offerRetry("ShowAd_interrupt_title", "ShowAd_interrupt_content");
    case Ready: return;
    }
}

// Puts a message on top instead of closing the view, and returns the view to its first condition:
// no state line and a play button that takes taps.
void AdvertisementUI::offerRetry(const char* titleKey, const char* contentKey) {
    PanelManager::sharePanelManager()->addPanel(CommonPanel::createWithKey(titleKey, contentKey, {}, {}),
                                                PanelManager::NonBlocking);
    setExplantationWithKey("");
    setPlayBtnEnable(true);
}
