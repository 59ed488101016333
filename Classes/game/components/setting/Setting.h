#pragma once

#include "game/components/panel/LayoutView.h"

#include <vector>

class SettingButton;

/// The gear in the window's lower left corner, and the column of round buttons that unfolds from it. Its own
/// origin belongs in that corner. The factories give null when a layout is missing.
class Setting final : public rt::Node, private LayoutView {
public:
    using Callback = std::function<void()>;

    /// Without buttons.
    static Setting* create() { return rt::create<Setting>(); }
    static Setting* createTitleSetting();
    static Setting* createMapSetting();
    static Setting* createMissionSetting();

    bool init();

    /// On top of the others. Null is left out.
    void addButton(const std::string& key, SettingButton* button);

    /// Brings the gear in, folded, without a call of the hide callback.
    void playEnterAction();
    void playExitAction();

    /// Is called when the menu starts to unfold. Either callback may move the menu to another parent.
    void setShowCallback(Callback callback) { showCallback = std::move(callback); }
    /// Is called when it has folded.
    void setHideCallback(Callback callback) { hideCallback = std::move(callback); }

    /// The gear's centre and size.
    rt::Rect getRect() const;
    bool isShowCommunity() const { return showCommunity; }
    void setCommunityState(bool enabled);

    /// Unfolds or folds.
    void onTouchSetting();

    void onEnter() override;
    void onExit() override;

    // The buttons: SettingEntries.cpp.

    SettingButton* getSoundEffectButton();
    SettingButton* getBgMusicButton();
    SettingButton* getLanguageButton();
    SettingButton* getHelpButton();
    SettingButton* getSocialButton();
    SettingButton* getSupportButton();
    SettingButton* getCommunityButton();
    SettingButton* getTitleExitButton();
    SettingButton* getMapExitButton();
    SettingButton* getMissionExitButton();

private:
    using Unfolding = void (SettingButton::*)(float delay, Callback done);

    static Setting* createOutsideMission();
    static void onTouchCommunity();
    static std::string debugInformation();

    void addSocialButtons();
    /// A button that folds the menu before it acts.
    SettingButton* foldingButton(const std::string& icon, const char* tip, const char* sound,
                                 Callback action);
    SettingButton* exitButton(Callback action);

    void onTouchGear();
    void onTouchBg() { onTouchSetting(); }
    void setTouchEnabled(bool enabled);
    void onShowBegin();
    void onActionComplete();
    void playShowAction(Callback done);
    void playHideAction(Callback done);
    void playColumn(Unfolding play, Callback done);
    void playMenuAction(const char* name, const char* opposite);
    void resetAction();

    bool shown = false;
    bool showCommunity = false;
    rt::ui::Widget* root = nullptr;
    std::vector<SettingButton*> buttons;
    Callback showCallback;
    Callback hideCallback;
};
