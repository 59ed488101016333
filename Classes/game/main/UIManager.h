#pragma once

#include "engine/app/IUIEvent.h"
#include "engine/app/RootLayer.h"
#include "game/data/GridType.h"

#include <functional>
#include <vector>

class AddStepPanel;
class CommonPanel;
class KeyPadInteractive;
class TitleLayer;
class TurnTableHelper;

/// The root of the user interface: it knows which screen is up, owns the layers of the title, the panels and
/// the keys, and passes the application's news on to its listeners. It is also the board's way to the
/// display.
class UIManager final : public RootLayer, public IUIEvent {
public:
    enum class State { Title = 0, Map = 1, Mission = 2, Transition = 3 };
    using Callback = std::function<void()>;

    static UIManager* shared();

    State getState() const { return state; }
    rt::Node* getPanelLayer() const { return panelLayer; }
    KeyPadInteractive* getKeyPadInteractive() const { return keyPad; }
    TurnTableHelper* getTurnTableHelper() const { return turnTableHelper; }
    /// For a short-lived effect above the panels.
    void addEffects(rt::Node* effect);
    void setFraquence(int framesPerSecond);

    /// A listener removes itself before it dies. Both calls are safe during a notification.
    void addListener(IUIEvent* listener);
    void removeListener(IUIEvent* listener);

    void onUserDataChange(UserDataType type) override;
    void onAppMessage(const std::vector<AppMessage>& messages) override;
    void showFBLogining(bool inProgress) override;
    void showFBLoginResult(bool succeeded) override;

    // The steps between the screens, which the application takes.

    void onStart();
    void onStartToLoad();
    void onStartLoadToMap();
    void onMapToMissionLoad();
    void onMissionLoadToMission();
    void onMissionToMapLoad();
    void onMapLoadToMap();

    /// One blocker, not a count. Tips, the tutorial and the tap feedback still see touches.
    void forbidTouch();
    void activeTouch();
    bool isTouchForbidden() const { return touchBlocker != nullptr; }

    void showTitleLayer();
    void removeTitleLayer();
    TitleLayer* getTitleLayer() const { return titleLayer; }
    void mapToTitleLayer();
    void showTestLayer(bool shown);

    void showExitMission();
    /// The callback runs when the panel has closed, and at once when it cannot be shown.
    void showMissionGoal(Callback done);
    void inGameShowAddStepPanel(Callback closed);
    void showDailyBonus();
    /// The offer of more moves at the configured price. Its button takes the cash, or opens the shop.
    static AddStepPanel* createMovesOffer(std::function<void(int price, int moves)> onPaid);

    // The map.

    void showMap();
    void hideMap();
    void scrollMapToRegion(int region);
    void moveBlockerFromRegion(unsigned region);

    // The heads-up display. Positions are world points.

    void cancelUsePayItem(GridType booster);
    void forbidPayItem(GridType booster);
    void activePayItem(GridType booster);
    rt::Vec2 getCollectItemPosition(GridType goal) const;
    rt::Vec2 getStepPosition() const;
    rt::Vec2 getStarPosition() const;
    rt::Vec2 getInfoBgPosition() const;
    rt::Vec2 getInGameBoosterPosition(GridType booster) const;
    void hideMissionUIBottom();
    void showMissionUIBottom();
    void playStepBoosterAction();
    bool isShowMissionUI() const;

private:
    UIManager() = default;

    void onInit() override;
    void notify(const std::function<void(IUIEvent&)>& call);

    State state = State::Title;
    rt::Ref<rt::Node> panelLayer;
    rt::Ref<rt::Node> effects;
    rt::Ref<rt::Node> testLayer;
    rt::Ref<TitleLayer> titleLayer;
    rt::Ref<KeyPadInteractive> keyPad;
    rt::Ref<rt::Node> touchBlocker;
    rt::Weak<CommonPanel> loginPanel;
    rt::Weak<AddStepPanel> movesOffer;
    TurnTableHelper* turnTableHelper = nullptr;
    std::vector<IUIEvent*> listeners;
};
