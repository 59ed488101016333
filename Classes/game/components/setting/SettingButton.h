#pragma once

#include "engine/app/AppEvent.h"
#include "engine/app/IUIEvent.h"
#include "game/components/panel/LayoutView.h"

namespace rt::ui {
class LayoutAction;
}

/// One round button of the gear menu. It acts only while it is touchable, and is out of sight until
/// `playEnterAction`.
class SettingButton final : public rt::ui::Widget, public IUIEvent {
public:
    using Callback = std::function<void()>;
    using UserDataCallback = std::function<void(UserDataType)>;
    using EventCallback = std::function<void(const AppEvent*)>;

    static SettingButton* create() { return rt::create<SettingButton>(); }

    ~SettingButton() override;
    bool init();

    /// `tip` names a layout action that enlivens the icon. Only the first one counts.
    void setIcon(const std::string& frame, const char* tip = nullptr);
    /// The stroke through something that is switched off.
    void setLineVisible(bool visible);
    void setBgEnable(bool enabled);

    /// Each is also called at once: with `Other`, and with no event.
    void setUserDataChangeCallback(UserDataCallback callback);
    void setAppEventCallback(EventCallback callback);

    /// Either takes the place of an earlier one, whose `done` is then not called. Delays are in seconds.
    void playEnterAction(float delay, Callback done);
    void playHideAction(float delay, Callback done);
    /// Folds at once.
    void resetAction();

    void onUserDataChange(UserDataType type) override;
    void onEnter() override;
    void onExit() override;

    Callback action;
    /// In debug mode, for a finger that slides off the button.
    Callback secondAction;

private:
    void perform(const Callback& callback);
    void playAfter(float delay, rt::ui::LayoutAction* next, Callback done);
    void stopFolding();
    std::string listenerName() const;

    rt::ui::Widget* root = nullptr;
    rt::Ref<rt::ui::LayoutAction> showAction;
    rt::Ref<rt::ui::LayoutAction> hideAction;
    rt::Ref<rt::ui::LayoutAction> tipAction;
    UserDataCallback userDataCallback;
};
