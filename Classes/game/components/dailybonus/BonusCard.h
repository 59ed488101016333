#pragma once

#include "game/components/dailybonus/BonusData.h"
#include "game/components/panel/LayoutView.h"

namespace rt {
class ProgressSprite;
}

/// What a card tells the panel that it lies on.
class IBonusCardEvent {
public:
    virtual ~IBonusCardEvent() = default;

    /// The card has been paid for and its prize granted.
    virtual void onOpen(int index, const Prize& won) = 0;
};

/// One card of the daily bonus. Face down it shows its price and the time until it is free; a touch pays for
/// it.
class BonusCard final : public rt::ui::Widget, private LayoutView {
public:
    /// The listener outlives the card.
    bool init(IBonusCardEvent* cardListener);
    void initData(BonusData dealt, int place);
    void playEnterAction() { playAction("enter"); }

    /// Turns the card over: one that the player passed by, or the one that was paid for.
    void normalOpen() { open(false); }
    void selectOpen() { open(true); }
    /// Takes no touch until it has been closed again.
    void forbid();
    void close();

    void update(float dt) override;

private:
    void initFlipAnimation();
    void setBonusTexture() { setImage("bonus_img", data.iconPath); }
    void highlightButton(bool highlighted) const;
    void onTouchBegan() { highlightButton(true); }
    void onTouchCancel() { highlightButton(false); }
    void onTouchReleased();
    bool pay();

    void open(bool chosen);
    void flip(float delay, std::function<void()> atEdge, std::function<void()> done);
    void onOpening();
    void showSelectedAnimation();
    void onClosing();
    void onClosed();

    void initButton();
    void initCardBg();
    bool showsCountdown() const { return closed && data.price != 0; }
    void playAction(std::string_view name);

    IBonusCardEvent* listener = nullptr;
    BonusData data;
    int index = 0;
    bool closed = true;
    bool selected = false;
    bool touchAllowed = true;
    int shownSeconds = 0;

    rt::ui::Widget* layout = nullptr;
    rt::ui::Widget* face = nullptr;
    rt::ProgressSprite* countdown = nullptr;
    rt::Armature* flipAnimation = nullptr;
};
