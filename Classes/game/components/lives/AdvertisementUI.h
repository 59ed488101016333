#pragma once

#include "game/components/panel/PanelBase.h"
#include "game/sdk/SDK.h"

/// Offers a rewarded video to a player without lives. The reward comes from the ad network, not from here.
class AdvertisementUI final : public PanelBase {
public:
    static AdvertisementUI* create() { return rt::create<AdvertisementUI>(); }
    bool init();

    /// Sets the line beneath the play button; an empty key clears it.
    void setExplantationWithKey(const std::string& key);
    void setPlayBtnEnable(bool enabled);

private:
    void onTouchPlay();
    void onTouchClose();
    void onAdState(SDK::AdState state, SDK::AdInfo& ad);
    void offerRetry(const char* titleKey, const char* contentKey);
};
