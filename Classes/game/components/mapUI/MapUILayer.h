#pragma once

#include "engine/app/IUIEvent.h"
#include "game/components/panel/LayoutView.h"
#include "runtime/scene/Layer.h"

class AppEvent;
class GoldFinger;
class Setting;

namespace rt::ui {
class Image;
}

/// The bar over the world map: lives, money, mail, invitations and the gear menu. The star total and the
/// activity buttons are the map script's to keep. Each time it joins the scene it plays its entrance, and
/// reports the end of that to `MapController`.
class MapUILayer final : public rt::Layer, public IUIEvent, private LayoutView {
public:
    /// The tags of the activity buttons.
    enum ActButton { DailyBonus = 1, PrizeWheel = 2, Navigator = 3, FirstGift = 4 };

    /// Null when the layout is missing.
    static MapUILayer* create() { return rt::create<MapUILayer>(); }
    ~MapUILayer() override;
    bool init();

    rt::ui::Widget* getWidget() const { return root; }
    /// "mail", "time", "coin", "gem" or "star".
    Font* getFontLabel(const std::string& key) const;
    /// "coin" or "gem".
    rt::ui::Image* getIcon(const std::string& key) const;
    rt::ui::Widget* getActButton(int tag) const;
    /// Puts the debug tools away, when they are open.
    void closeCheats();

    using Layer::update;
    /// Refreshes "coin", "cash" or "energy", or with the empty key all of them.
    void update(const std::string& key);
    void setHeartNum(int lives);
    void setTime(int minutes, int seconds);
    void updateTime(float dt);

    void onTouchActButton(rt::ui::Widget* button);
    /// The daily bonus has a button all the time, so there is nothing to reveal.
    void showDailyBonus() {}
    void mapToTitle();

    void onUserDataChange(UserDataType type) override;
    void onAppMessage(const std::vector<AppMessage>& messages) override;
    void onEnter() override;
    void onExit() override;

private:
    void bindButtons();
    void createFonts();
    void spreadToWindow();
    void addGearMenu();
    void addConnectionSign();

    rt::ui::Image* heart(int number) const;
    void showText(const std::string& key, const std::string& text);
    void onLoginState(const AppEvent& event);

    void onTouchedAddHeart();
    void onTouchedLastHeart();
    void onMailButtonTouched();
    void onAddCoinTouched();
    void onAddGemTouched();
    void onAddCoinCancelled();
    void onTouchedInvite();

    rt::ui::Widget* root = nullptr;
    rt::ui::Widget* hearts = nullptr;
    rt::ui::Widget* addLivesButton = nullptr;
    Setting* gearMenu = nullptr;
    std::map<std::string, rt::Weak<Font>> fonts;
    rt::Weak<GoldFinger> cheats; ///< Closed with the bar: its controls are the map's.
};
