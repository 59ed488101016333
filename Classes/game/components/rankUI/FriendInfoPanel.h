#pragma once

#include "engine/app/IUIEvent.h"
#include "game/components/panel/FramedPanels.h"

#include <cstdint>

namespace rt::ui {
class LayoutAction;
}

/// One friend of the ranking: send a life, or brag about a level. A button that has met its daily limit
/// counts down to its next use.
class FriendInfoPanel final : public SmallBrownActionPanel, public IUIEvent {
public:
    enum class BragState { Allowed = 1, NotBeaten = 2, LimitReached = 3 };

    FriendInfoPanel();
    ~FriendInfoPanel() override;
    bool init(const std::string& id, int rankedLevel);

    void setSendState(bool ready);
    void setBragState(BragState state);
    /// Plays the action in place of the one before.
    void setStateAction(rt::ui::LayoutAction* action);

    void onTouchSend();
    void onTouchBrag();

    void update(float dt) override;
    void onUserDataChange(UserDataType type) override;

private:
    DecorateButton* bindAction(std::string_view button, std::string_view companion, Handler handler);
    void initText();
    void initHeartState();
    void initBragState();
    bool hasBeatenFriend() const;
    void setReadyLook(std::string_view name, bool ready) const;
    void showCaption(const char* label, const char* key);
    void showCountdown(const char* label, std::int64_t seconds);
    void showTip(std::string_view label, const std::string& title, const std::string& text,
                 float width) const;

    std::string friendId;
    int level = 0;
    bool sendReady = false;
    std::int64_t sendDeadline = 0;
    BragState bragState = BragState::NotBeaten;
    std::int64_t bragDeadline = 0;
    std::map<std::string, std::string> countdowns; ///< What each label last showed.
    DecorateButton* bragButton = nullptr;
    rt::Ref<rt::ui::LayoutAction> stateAction;
};
