#pragma once

#include "game/data/Coordina.h"
#include "game/grid/BoardGeometry.h"
#include "game/main/EffectID.h"
#include "game/main/MissionManager.h"
#include "runtime/scene/Node.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

class BossGrid;
class Floor;
class ItemGrid;

/// The running board: it holds an item for each occupied cell of the current `Mission` and plays the game on
/// the two together, from the opening drop until the mission is left.
///
/// A turn goes swap, clear, drop, and round again while drops make lines; then the board settles: leaves
/// spread, a cascade is praised, and the mission ends or the board looks for a move. No phase waits for
/// another. Each marks its cells busy in the model, does its work in delayed steps, and ends in
/// `onGameCheck`, which reads the model afresh and starts whatever is due. Two rules keep that from hanging:
/// whoever makes a cell busy makes it idle again, and a delayed step first looks whether its item is still
/// there.
///
/// Points are in the board's node space unless they are called scene points. Times are in seconds.
class GridContainer final : public rt::Node {
public:
    using Callback = std::function<void()>;
    /// Indexed [row][col].
    using ItemMatrix = std::vector<std::vector<rt::Ref<ItemGrid>>>;

    enum class CollectType { Item = 0, Floor = 1 };
    enum class PowerDownWreckMode { OneByOne = 0, AllAtOnce = 1 };

    /// A board of the current mission's size.
    static GridContainer* create();
    GridContainer();
    ~GridContainer() override;

    bool onInitContainer();
    /// Drops the level's items in. The board takes no touch until they have all landed, but its checks begin
    /// while they fall.
    void doFillAnimalContainer(const std::vector<std::vector<int>>& levelGrid);
    void update(float dt) override;

    /// Stops the game for good: items that are falling land, and those that leave the board still go to their
    /// goals, but nothing else happens any more.
    void setForceQuit(bool quit) { forceQuit = quit; }
    bool getForceQuit() const { return forceQuit; }

    // Looking at the board.

    /// Null for a cell without an item, also outside the board. The boss stands in its first cell only.
    ItemGrid* getItemGrid(Coordina cell) const;
    ItemGrid* getItemGrid(int col, int row) const { return getItemGrid({col, row}); }
    const ItemMatrix& getAnimalGridDictionary() const { return animalGridDictionary; }
    BossGrid* getBossGrid() const { return bossGrid; }
    /// Null where no tile was laid.
    Floor* getFloor(Coordina cell) const;
    /// Where the cell's item stands at rest.
    rt::Vec2 cellPosition(Coordina cell) const { return geometry.positionOf(cell); }
    rt::Vec2 cellWorldPosition(Coordina cell) const { return localToWorld(cellPosition(cell)); }
    rt::Vec2 transformNodeUICoodina(rt::Vec2 point) const { return geometry.toBoardPoint(point); }

    /// Whether nothing is under way, or will be before the player acts.
    bool isWaitingForPlayer() const;
    /// Whether the last check found the board still. Items move only while this is false.
    bool getWait() const { return wait; }
    /// The cell that a tap has selected, or `noCoordina`.
    Coordina getRadioCoordina() const { return radioCoordina; }
    /// The booster that waits for its cell, or `GridCode::none`.
    GridType getPayItem() const { return payItem; }
    bool getIsUseingPayItem() const { return isUseingPayItem; }
    bool getHasClearLeaf() const { return hasClearLeaf; }
    bool getGrandFinalOver() const { return false; }
    const std::map<int, rt::Ref<ItemGrid>>& getSelectTouchPointDictionary() const {
        return selectTouchPointDictionary;
    }

    // Kept for the board's owner; the board reads neither.

    const std::vector<float>& getRefreshTimeList() const { return refreshTimeList; }
    void setRefreshTimeList(std::vector<float> times) { refreshTimeList = std::move(times); }
    const std::vector<rt::Ref<ItemGrid>>& getClickSelectArray() const { return clickSelectArray; }
    void setClickSelectArray(std::vector<rt::Ref<ItemGrid>> items) { clickSelectArray = std::move(items); }

    // What the player does.

    void onTouchesBegan(int touchId, rt::Vec2 point);
    void onTouchesMoved(int touchId, rt::Vec2 point);
    void onTouchesEnded(int touchId, rt::Vec2 point);
    /// The finger was lifted off the board, or the system took the touch away.
    void onTouchLost(int touchId);

    /// Arms a booster that needs a cell (true), or runs one that does not. That gives false while it is at
    /// work, and true when it is over already: it found nothing to do, or the player has none. Also false
    /// when the board refuses.
    bool usePayItem(GridType booster);
    bool unUsePayItem();
    /// Spends and applies the boosters that were chosen before the mission.
    void releaseAllFrontBooster();

    /// Starts the bonus run.
    void grandFinal();
    /// Clears one item as a match would, with a flash of its own.
    void fusionPowerUpItemClear(ItemGrid* item);

private:
    /// An item as it stood when a step was planned for it.
    struct Target {
        Coordina cell;
        rt::Ref<ItemGrid> item;
    };
    struct Booster;
    /// Above the board's own z-order.
    enum class Depth { Transformed = 2, Dropped = 3 };

    // GridContainer.cpp: cells, delays and the opening.

    void setItemlGrid(ItemGrid* item, Coordina cell);
    void addItem(ItemGrid* item, Depth depth);
    void resetGrid(Coordina cell);
    ItemGrid* creatAnimal(GridType code);
    ItemGrid* getRandomAnimalGrid();
    /// Column by column, the boss left out.
    void eachGrid(const std::function<void(ItemGrid&)>& visit) const;
    Target targetAt(Coordina cell) const;
    /// Rows from the top.
    std::vector<Target> targetsWhere(const std::function<bool(GridType)>& wanted) const;
    /// Whether the item still stands in its cell, neither falling nor being swapped.
    bool isInPlace(const Target& target) const;
    /// And whether nothing else is at work on it either.
    bool isUntouched(const Target& target) const;
    /// The cell's position in the layers of the effects.
    rt::Vec2 scenePoint(Coordina cell) const { return position() + cellPosition(cell); }
    rt::Vec2 scenePoint(const rt::Node& item) const { return position() + item.position(); }
    /// The step, made to do nothing once the board has quit or gone.
    Callback guarded(Callback step);
    /// Runs the step after that much of the board's time; at once for none.
    void later(float delay, Callback step);
    /// The same by the scene's clock, to keep in step with the items' actions.
    void afterActions(float delay, Callback step);
    void placeBoss(BossGrid* boss, Coordina cell);
    float dropIn(ItemGrid* item, Coordina cell);
    void pulseRows();
    void didFillAnimalContainer();

    // GridContainerCheck.cpp: what happens next.

    void updateGameStatus(float dt);
    bool onCheck();
    void onGameCheck();
    void checkLater(float delay);
    bool isStill() const;
    bool isSettled() const;
    void advanceGameStatus();
    void praiseCascade(Callback then);
    void requestMoveCheck();
    void runDueMoveCheck();
    void checkMovesOnce();
    bool mayLookForMove() const;
    void checkBoosterButtonStatus();
    void leaveMission();

    // GridContainerSwap.cpp: touches and the swap.

    bool canPickUp(Coordina cell) const;
    void pickUp(int touchId, Coordina cell);
    void tap(Coordina cell);
    void resetRadioCoordina();
    void dropFingers();
    bool mayPlayerSwap(const ItemGrid* a, const ItemGrid* b) const;
    DIRECTION swapTwoAnimalGrids(ItemGrid* a, ItemGrid* b, bool byPlayer);
    void commitSwap(ItemGrid* a, ItemGrid* b);
    void onSwapEndByPlayerHandler(ItemGrid* a, ItemGrid* b);
    void onSwapEndByAIHandler(ItemGrid* a, ItemGrid* b);
    void takeMove();

    // GridContainerClear.cpp: matches, and what a hit does to an item.

    bool checkClear(Coordina first, Coordina second);
    void clearGroup(const CoordinaList& group);
    void commonAnimalClear(Coordina cell);
    void checkNeighborMathchBy(Coordina cell);
    void neighborMathchClear(Coordina cell, GridType colour);
    void beginClear(Coordina cell, GridType colour);
    void effectController(Coordina cell, float delay);
    void onClearCompleteHandler(Coordina cell, float delay, GridType colour = GridCode::none);
    void onItemGridClearCompleteHandler(Coordina cell);
    void onPowerDownClearCompleteHandler(Coordina cell, GridType colour);
    void destroyItemGrid(Coordina cell);
    bool destroyItemGridChild(Coordina cell);
    void wearDownBlocker(Coordina cell);
    void reopen(Coordina cell);

    // GridContainerScore.cpp: points and goals.

    void award(int points, rt::Vec2 scenePoint, bool scatter = false);
    void onStatScore(Coordina cell, unsigned groupSize);
    void filterAutoMatch(Coordina cell, const CoordinaList& group);
    void statCollect(const CoordinaList& group);
    void statCollect(Coordina cell, CollectType type = CollectType::Item);
    bool statCollect(Coordina cell, int index, std::optional<rt::Vec2> from, CollectType type);
    void onGoalArrived(GridType code);

    // GridContainerDrop.cpp: falling and refilling.

    bool checkDrop();
    bool fillCell(Coordina cell, int& newItemsInColumn);
    void sendDown(ItemGrid* item, Coordina cell, CommingGrid::Kind kind);
    void leaveOpeningDrop(ItemGrid& item);
    bool checkDropOut();
    void updateGridPostion(float dt);
    void onDropCompleteHandler(ItemGrid* item);
    void onDropOutCompleteHandler(ItemGrid* item);

    // GridContainerFusion.cpp: the making of power-ups.

    void filterFactory(CoordinaList& group, Coordina first, Coordina second);
    bool filterFusion(CoordinaList& group, ClearMode mode, int index);
    void creatRocktByClearMode(ClearMode mode, Coordina cell);
    bool filterCombo(CoordinaList& group, bool isFirst, GridType code, int index, GridType nextCode);
    unsigned statCombo(Coordina cell);
    void resetFilterFactory(unsigned previousCount);
    ItemGrid* transformGrid(Coordina cell, GridType code, EffectID effect = EffectID::Convert);

    // GridContainerPowerUp.cpp: their firing.

    void doNormalPowerUpGridAction(Coordina cell, Callback callback = {});
    void launchThreeRockets(Callback hit);
    void reserve(const CoordinaGroups& lines);
    void powerUpItemClear(const CoordinaGroups& lines, PowerDownWreckMode mode);
    void powerUpItemClear(const CoordinaList& cells, PowerDownWreckMode mode, bool checkAfter);
    void blast(const Target& target, int index, rt::Vec2 from, float delay);

    // GridContainerShuffle.cpp: the hint, and the new deal when there is no move.

    void checkEliminate(float dt);
    CoordinaList checkNoMatch();
    void onNoMatch();
    void onNoMatchMoveUp(Callback then);
    float gather(ItemGrid& item);
    bool onNoMatchAction();
    void onNoMatchMoveBack();

    // GridContainerHazards.cpp: the boss, leaves and floors.

    void bossAttack();
    void blastBoss();
    void bossClear(int damage);
    void defeatBoss();
    void infectLeafGrid();
    void checkFloor(Coordina cell);

    // GridContainerEnd.cpp: the end of the mission and the bonus run.

    bool isTallied() const;
    void checkGameEnd();
    void updateAutoPowerUp(float dt);
    void gameEndAndPowerUpClean();
    void gameEndLogic();
    void offerExtraMoves();
    void celebrate();
    void grandFinlSkill();
    void grandFinalMatchOneVertical(Coordina top);
    void onFinaleStarLanded();
    void continueFinale();

    // GridContainerBoosters.cpp.

    static const Booster* findBooster(GridType code);
    bool isPlayersTurn() const;
    static bool payFor(GridType booster);
    void releaseArmedBooster(Coordina cell);
    void boosterControllerRelease(GridType code, Coordina cell);
    void beginBoosterAction();
    void inGameActionEndCallBack();
    void closeBoosterLater(float delay);
    void refund(GridType booster);
    void returnTouch();
    rt::Vec2 targetPoint(Coordina cell) const;
    void mark(Coordina cell, EffectID effect);
    void preGameRegisteringBomb(Coordina cell);
    void inGameClip(Coordina cell);
    void grab(Coordina cell);
    void inGameRocketCross(Coordina cell);
    void inGameNets(Coordina cell);
    void inGameRocketThree(Coordina cell);
    void inGameBrush();
    void inGameMagicWand();
    void inGameShears();
    void inGameSun();
    void peel(GridType booster, int (*layers)(GridType), EffectID effect, float delay,
              std::function<void(ItemGrid&)> takeLayer);
    void preGameAddStep();
    void preGameRandomBomb();
    void preGameRocketCrossAndBomb();
    void placePieces(std::initializer_list<GridType> pieces);

    static constexpr float statusCheckPeriod = 0.5f;

    BoardGeometry geometry;
    Coordina centreCoordina;
    ItemMatrix animalGridDictionary;
    rt::Ref<BossGrid> bossGrid;

    // The player's fingers.
    std::map<int, rt::Ref<ItemGrid>> selectTouchPointDictionary; ///< The item that each touch holds.
    Coordina radioCoordina = noCoordina;
    float promptTime = 0; ///< For how long the player has been idle.

    // Boosters.
    GridType payItem = GridCode::none;
    bool isUseingPayItem = false; ///< From a booster's release until it closes or its tap ends.
    bool boosterAtWork = false;   ///< A booster or three rockets have taken the board from the player.

    // The turn.
    bool filled = false;
    bool wait = true;
    bool forceQuit = false;
    float statusCheckCountdown = statusCheckPeriod;
    bool moveCheckDue = false;   ///< A look for a move waits for a still board, the praise or the goals.
    bool needInfectLeaf = false; ///< A move was made; leaves spread when the board settles.
    bool hasClearLeaf = false;   ///< A match has cut a green leaf, which stops the next spread.
    int autoMatchCount = 0;      ///< Cascade groups that have not been praised yet.
    int collectFlyingCount = 0;  ///< Items on their way to the goal bar.
    int breakingFloorCount = 0;  ///< Floors that were hit and have not lost their layer yet.

    // The clear under way.
    bool clearByMove = false; ///< The player caused it, so it may hit the boss, once.
    bool comboChecked = false;
    bool powerUpCreated = false; ///< Mutes the usual sounds of the group.
    GridType pendingComboType = GridCode::none;

    // The end.
    float autoPowerUpTime = 0;
    int finaleColumnCount = 0; ///< Columns of this pass that their move has not reached yet.
    int finaleStarCount = 0;   ///< Stars on their way to the score bar.

    std::vector<float> refreshTimeList;
    std::vector<rt::Ref<ItemGrid>> clickSelectArray;
};
