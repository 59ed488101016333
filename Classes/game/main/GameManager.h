#pragma once

#include "engine/app/RootLayer.h"
#include "engine/util/EventContainer.h"
#include "engine/util/SafeValueT.h"
#include "engine/util/SerialWorkQueue.h"
#include "game/data/GridType.h"
#include "game/sdk/Tracker.h"
#include "runtime/scene/Node.h"

#include <functional>
#include <vector>

class BackBoxBorder;
class GameLayer;
class GridContainer;
class Mission;

/// Owns the view of the running mission and its status. A mission goes through `initGame`, `startGame`,
/// `exitGame` and `cleanGame`, in that order. Whatever needs the board does nothing while there is none.
class GameManager final : public RootLayer {
public:
    /// In the order in which a mission passes them; the board compares them by it.
    enum GameStatus : int {
        STATUS_IDLE = 0,
        STATUS_RESERVED_1 = 1,
        STATUS_RESERVED_2 = 2,
        STATUS_SHUFFLE = 3,           ///< No move is possible: the animals are dealt anew.
        STATUS_AUTO_MATCH_REWARD = 4, ///< The praise for a cascade shows.
        STATUS_LEVEL_END = 5,         ///< Goals met or moves used up: the power-ups that are left fire.
        STATUS_POWER_UP_CLEAN = 6,    ///< They have all fired; the next check decides.
        STATUS_ADD_STEP_OFFER = 7,
        STATUS_RESERVED_8 = 8,
        STATUS_GRAND_FINALE = 9, ///< The bonus run spends the moves that are left.
        STATUS_GRAND_FINALE_DONE = 10,
        STATUS_WON = 11,
        STATUS_SHUFFLE_FAILED = 12,
        STATUS_LEAVING = 13
    };

    using MissionCompleteListener = std::function<void(unsigned id, bool complete)>;

    static GameManager* shared();

    void onInit() override;

    /// Prepares the frame, the background, the materials and the display.
    void initGame();
    /// Builds and fills the board of the current mission. `started` runs once the display has come in.
    void startGame(std::function<void()> started);
    /// Stops the board and hands over to the settlement, once for each mission.
    void exitGame();
    /// Removes the board, with everything that it still had under way.
    void cleanGame();

    GameStatus getGameStatus() const { return gameStatus; }
    /// Also blocks or frees touch, and changes the display, as the status asks.
    void setGameStatus(GameStatus status);

    /// Arms a booster that needs a cell, or runs one that does not. False while the board moves.
    bool usePayItem(GridType booster);
    void unUsePayItem();
    void releaseAllFrontBooster();
    /// Outlines the board while a booster waits for its cell, and returns the board's box.
    rt::Rect playSelectBoosterAction();
    void removeSelectBoosterAction();
    void grandFinal();

    bool getIsMissionComplete() const { return isMissionComplete; }
    /// Listeners hear `false` when a mission is set up and `true` when it is won. Returns the listener's id.
    unsigned setIsMissionCompleteListener(MissionCompleteListener listener);
    void removeIsMissionCompleteListener(unsigned id) { missionCompleteListeners.remove(id); }
    void performIsMissionCompleteEvent(bool complete);

    void pushViewWorkFlow(SerialWork work);
    void doFillFloors(const std::vector<std::vector<SafeValueT<int>>>& floorHitPoints);

    GridContainer* getGridContainerNode() const;
    rt::Vec2 getGridContainerPostion() const;
    /// The layers for effects under and over the board.
    rt::Node* getEffectBottom() const { return effectBottom; }
    rt::Node* getEffectTop() const { return effectTop; }
    BackBoxBorder* getBackBoxBorder() const { return backBoxBorder; }
    void setBackBoxBorder(rt::Ref<BackBoxBorder> frame) { backBoxBorder = std::move(frame); }
    rt::Node* getBackGround() const { return backGround; }
    void setBackGround(rt::Node* node) { backGround = node; }
    rt::Node* getFloors() const { return floors; }
    void setFloors(rt::Node* node) { floors = node; }

private:
    GameManager() = default;

    void createScenery();
    GridContainer* createBoard();
    void fitFrame(const GridContainer& board, const Mission& mission);
    void layFloors(const GridContainer& board, const Mission& mission);
    void stopBoard();

    SerialWorkQueue viewWorkFlow;
    bool isMissionComplete = false;
    EventContainer<MissionCompleteListener> missionCompleteListeners;
    rt::Ref<rt::Node> effectBottom;
    rt::Ref<GameLayer> gameLayer;
    rt::Ref<rt::Node> effectTop;
    bool isInitialised = false;
    bool hasExited = false;
    GameStatus gameStatus = STATUS_IDLE;
    rt::Ref<BackBoxBorder> backBoxBorder;
    rt::Ref<rt::Node> backGround;
    rt::Ref<rt::Node> floors;
    Tracker::Mission tracker;
};
