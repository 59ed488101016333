#pragma once

#include <vector>

struct AppMessage;
struct FtueItem;

/// Which part of the player's data has changed.
enum class UserDataType {
    Other = 0,
    Lives = 1,
    Coins = 2,
    Cash = 3,
    LevelScores = 4,
    BlockData = 5, ///< Region gates.
    Boosters = 6,
    SendHeartTime = 7,
    AskHeartTime = 8,
    BragTime = 9,
    ShareTime = 10,
    TutorialStep = 11,
    WheelChips = 13,
    SoundSettings = 14,
    FirstGift = 15
};

/// What the application tells the user interface. A listener overrides what it cares about.
class IUIEvent {
public:
    virtual ~IUIEvent() = default;

    virtual void onUserDataChange(UserDataType) {}
    /// Mail has arrived.
    virtual void onAppMessage(const std::vector<AppMessage>&) {}
    virtual void showFBLogining(bool /*inProgress*/) {}
    virtual void showFBLoginResult(bool /*succeeded*/) {}
    virtual void showFtueDialog(const FtueItem&) {}
};
