#pragma once

#include "game/components/panel/FramedPanels.h"

namespace rt {
class Sprite;
}

/// A region's gate: the friends who have helped, the stars collected, and the price of doing without either.
/// `BlockerHelper` has the rules.
class UnlockBlockerPanel final : public BigBrownActionPanel {
public:
    static constexpr int MaxPhotos = 4;

    static UnlockBlockerPanel* create() { return rt::create<UnlockBlockerPanel>(); }
    bool init();

    int getRegion() const { return region; }
    void setRegion(int number) { region = number; }

    void setTitle(const std::string& key);
    void setExplantation(const std::string& key, Replacements replacements = {});
    void setStarNumLbf(const std::string& text);
    void setPrice(int cash);
    /// Swaps the three ways to open the gate for the continue button.
    void setIsUnlocked(bool unlocked);
    /// Only greys the button.
    void setStarUnlockButtonTouchEnable(bool enough);

    void setNeedPhotoSize(int places);
    /// Places count from 1; those that the gate lacks are ignored.
    void setPhotoUnlockState(int index, const std::string& friendId);
    void setPhotoUnlockState(int index, bool unlocked);

    void setAskFriendCallback(Handler handler) {
        bindButton("askFriend_btn", clickSound, std::move(handler));
    }
    void setUnlockCallback(Handler handler) { bindButton("buy_btn", clickSound, std::move(handler)); }
    void setstarUnlockCallback(Handler handler) {
        bindButton("starunlock_btn", clickSound, std::move(handler));
    }
    void setContinueCallback(Handler handler) { bindButton("continue_btn", clickSound, std::move(handler)); }

    rt::Vec2 getPricePosition() const { return worldPositionOf("cost_lbf"); }
    rt::Vec2 getShareBtnPosition() const { return worldPositionOf("continue_btn"); }

    void onEnterBegin() override;

private:
    void doLayout(int places);
    /// Gives the new photo, or null when there is no such place.
    rt::Sprite* showPhoto(int index, bool helped);

    int region = 0;
    int photoPlaces = 1;
    rt::Weak<Font> buyText;
};
