/*
 * Declares a panel that keeps no copy of the lives or the price, just its heart, the label, a
 * callback and how it was closed, and that hears of changed lives as a UIManager listener.
 */
#pragma once

#include "engine/app/IUIEvent.h"
#include "game/components/panel/FramedPanels.h"

/// Counts down to the next life, sells a refill and lets the player ask friends.
class AddLifePanel final : public BigBrownActionPanel, public IUIEvent {
public:
    static AddLifePanel* create() { return rt::create<AddLifePanel>(); }
    ~AddLifePanel() override;
    bool init();

    // Called after a refill has been paid for and given, not after a failed payment. Without one
    // the panel simply stays open.
    void setRefillCallback(std::function<void()> callback) { refillCallback = std::move(callback); }
    bool wasClosedByButton() const { return closedByButton; }

    void onEnterBegin() override;
    void onUserDataChange(UserDataType type) override;

private:
    void bindButtons();
    void setTextData();
    void addHeart();

    static std::string getLifetime();
    void updateLifeTime();
    void setLifeTime(const std::string& text);
    static int getRefillPrice();
    void setRefillEnable(bool enabled);

    void onTouchRefill();
    void onTouchAskFriends();

    rt::Armature* heart = nullptr;
    // Made in addHeart() and held by a bone of the heart, not by the panel directly.
    rt::Node* timeLabel = nullptr;
    std::function<void()> refillCallback;
    bool closedByButton = false;
};
