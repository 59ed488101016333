#pragma once

#include "game/components/panel/FramedPanels.h"

/// Offers more moves for cash when a mission has run out of them, and gives up after a countdown. Set the
/// price and the moves before it enters.
class AddStepPanel final : public SmallBrownActionPanel {
public:
    static AddStepPanel* create() { return rt::create<AddStepPanel>(); }
    bool init();

    void setPrice(int cash);
    void setMoves(int moves);
    void setRegion(int number) { region = number; }
    /// What the button does. The panel neither charges nor closes by itself.
    void setBuyCallback(Handler callback) { buyCallback = std::move(callback); }
    /// In the world.
    rt::Vec2 getPricePosition() const;

    /// Holds the countdown.
    void pause() { paused = true; }
    void resume() { paused = false; }

    void onEnterBegin() override;
    void onDelayEnter(float dt) override;
    void onExitBegin() override;
    void onExit() override;

private:
    void layOutPriceRow();
    void countDown(float dt);
    void buy();

    int region = 0;
    float secondsLeft = 0;
    bool paused = false;
    Handler buyCallback;
    rt::Armature* clock = nullptr;
    Font* countdownFont = nullptr;
    Font* priceFont = nullptr;
    Font* equalFont = nullptr;
    Font* movesFont = nullptr;
    Font* movesWordFont = nullptr;
};
