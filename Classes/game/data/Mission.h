#pragma once

#include "game/data/Coordina.h"
#include "game/data/MissionRecords.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

/// The level being played: the board as matrices of numbers, the goals, the moves and the score, and the
/// searches over them. `MissionManager` owns it. What the display must see changes through
/// `MissionDataHelper`.
///
/// Any cell may be named: outside the board a read gives "no cell" (a lifted status, otherwise 0) and a write
/// does nothing.
class Mission final {
public:
    enum class Mode { Collect = 1, Floor = 2, Boss = 3 };
    enum class TaskState { Met = 0, NotMet = 1, Abandoned = 2 };
    enum class LingClear { Row = 0, Column = 1 };
    enum class VectorType { Mission = 0, Refer = 1, Status = 2 };

    /// Indexed [row][col].
    using Matrix = std::vector<std::vector<SafeValueT<int>>>;
    using PlainMatrix = std::vector<std::vector<int>>;
    using CollectItemMap = std::map<GridType, CollectItem>;

    static constexpr int starCount = 3;
    static constexpr int boosterSlots = 6;

    Mission();
    ~Mission();

    // The level's numbers.

    int getId() const { return id; }
    void setId(int value) { id.set(value); }
    Mode getMode() const { return mode; }
    void setMode(Mode value) { mode = value; }
    TaskState getTaskState() const { return taskState; }
    void setTaskState(TaskState value) { taskState = value; }
    /// Whether the win has been recorded and paid for before the end, which then only raises the result.
    bool isWinKept() const { return winKept; }
    void setWinKept() { winKept = true; }
    /// The moves left.
    int getLimitStepNum() const { return limitStepNum; }
    void setLimitStepNum(int value) { limitStepNum.set(value); }
    int getScore() const { return score; }
    void setScore(int value) { score.set(value); }
    int getTaskCount() const { return taskCount; }
    void setTaskCount(int value) { taskCount.set(value); }

    /// The points from each star to the next: the thresholds are their running sums.
    const std::vector<SafeValueT<int>>& getStarScore() const { return starScore; }
    void setStarScore(std::vector<SafeValueT<int>> steps) { starScore = std::move(steps); }
    void setStarScore(int index, int value);

    const CollectItemMap& getCollectItemMap() const { return collectItemMap; }
    void setCollectItemMap(CollectItemMap goals) { collectItemMap = std::move(goals); }
    /// Null when the code is no goal.
    CollectItem* findCollectItem(GridType code);

    /// The boosters on offer; an unused slot is 0.
    const std::vector<GridType>& getBoosterList() const { return boosterList; }
    void setBoosterList(std::vector<GridType> codes) { boosterList = std::move(codes); }
    void setBooster(int index, GridType code);
    /// Those of them that are greyed while the board holds nothing for them to act on.
    const std::vector<GridType>& getBoosterTargetedList() const { return boosterTargetedList; }
    void setBoosterTargetedList(std::vector<GridType> codes) { boosterTargetedList = std::move(codes); }
    void addBoosterTarget(GridType code) { boosterTargetedList.push_back(code); }

    static std::unique_ptr<Boss> creatBoss() { return std::make_unique<Boss>(); }
    /// Null in a mission without one.
    Boss* getBoss() const { return boss.get(); }
    void setBoss(std::unique_ptr<Boss> value) { boss = std::move(value); }
    void destroyBoss() { boss.reset(); }

    GridType getComboGridType() const { return comboGridType; }
    void setComboGridType(GridType code) { comboGridType = code; }
    unsigned getComboCount() const { return comboCount; }
    void setComboCount(unsigned value) { comboCount.set(value); }

    // New items.

    const std::vector<RandomItem>& getAddDataList() const { return addDataList; }
    void setAddDataList(std::vector<RandomItem> table) { addDataList = std::move(table); }
    int getAddDataRandomSum() const { return addDataRandomSum; }
    void setAddDataRandomSum(int value) { addDataRandomSum.set(value); }
    int getBossAddDataRandomSum() const { return bossAddDataRandomSum; }
    void setBossAddDataRandomSum(int value) { bossAddDataRandomSum.set(value); }
    /// A code drawn by weight, or 0 when there is nothing to draw from.
    GridType randomAddData() const;
    GridType randomBossAddData() const;

    // The board.

    int getMaxRow() const { return maxRow; }
    void setMaxRow(int value) { maxRow.set(value); }
    int getMaxCol() const { return maxCol; }
    void setMaxCol(int value) { maxCol.set(value); }
    /// Builds all matrices at that size, full of zeros.
    void initFillMatrix();
    bool contains(Coordina cell) const;
    /// Every place of the board, holes included: rows from the top, each from the left.
    const CoordinaList& cells() const { return allCells; }

    /// The floor's hit points: -1 where there is no cell.
    int getBgMatrix(Coordina cell) const;
    void setBgMatrix(Coordina cell, int hp);
    GridType getMissionMatrix(Coordina cell) const;
    void setMissionMatrix(Coordina cell, GridType code);
    /// The colour of a cell that `checkMissionClear` found in a line, otherwise 0.
    int getReferMatrix(Coordina cell) const;
    void setReferMatrix(Coordina cell, int colour);
    GridStatus getStatusMatrix(Coordina cell) const;
    void setStatusMatrix(Coordina cell, GridStatus status);
    EffectType getEffectMatrix(Coordina cell) const;
    void setEffectMatrix(Coordina cell, EffectType effect);
    /// Marks a coloured jellyfish that a match next to it has hit.
    bool getJellyfishMatrix(Coordina cell) const;
    void setJellyfishMatrix(Coordina cell, bool hit);

    int getBgMatrix(int col, int row) const { return getBgMatrix({col, row}); }
    void setBgMatrix(int col, int row, int hp) { setBgMatrix({col, row}, hp); }
    GridType getMissionMatrix(int col, int row) const { return getMissionMatrix({col, row}); }
    void setMissionMatrix(int col, int row, GridType code) { setMissionMatrix({col, row}, code); }
    int getReferMatrix(int col, int row) const { return getReferMatrix({col, row}); }
    void setReferMatrix(int col, int row, int colour) { setReferMatrix({col, row}, colour); }
    GridStatus getStatusMatrix(int col, int row) const { return getStatusMatrix({col, row}); }
    void setStatusMatrix(int col, int row, GridStatus status) { setStatusMatrix({col, row}, status); }
    EffectType getEffectMatrix(int col, int row) const { return getEffectMatrix({col, row}); }
    void setEffectMatrix(int col, int row, EffectType effect) { setEffectMatrix({col, row}, effect); }
    bool getJellyfishMatrix(int col, int row) const { return getJellyfishMatrix({col, row}); }
    void setJellyfishMatrix(int col, int row, bool hit) { setJellyfishMatrix({col, row}, hit); }

    const Matrix& getBgMatrix() const { return bgMatrix; }
    PlainMatrix getMissionMatrix() const;
    const Matrix& getReferMatrix() const { return referMatrix; }
    const Matrix& getStatusMatrix() const { return statusMatrix; }
    const Matrix& getEffectMatrix() const { return effectMatrix; }
    const Matrix& getJellyfishMatrix() const { return jellyfishMatrix; }
    /// 1 where there is a cell and 0 where there is none: the shape of the frame.
    PlainMatrix filterBackBoxBgMatrix() const;
    void resetReferMatrix();
    void resetJellyfishMatrix();
    void traceArray(VectorType which, const std::string& name) const;

    /// Commits a swap: exchanges the cell's code with that of the neighbour from which the mover came.
    void changeMatrix(int col, int row, DIRECTION moverDirection);

    bool isIdle(Coordina cell) const { return getStatusMatrix(cell) == GridStatus::Idle; }
    /// Whether every cell is idle.
    bool getStatusIsStatic() const;
    /// Whether every cell is idle or only waits for the next drop check.
    bool isAtRest() const;
    /// True once *no* floor is left.
    bool checkHasFloor() const;
    bool hasLockGrid() const;
    bool hasIceGrid() const;
    bool hasMimosa() const;
    bool hasCrystalsGrid() const;
    bool checkGreenLeaf() const;

    bool isBoss(Coordina cell) const { return GridCode::isBoss(getMissionMatrix(cell)); }
    bool isBoss(int col, int row) const { return isBoss({col, row}); }
    void setBossStatusMatrixClearing();
    void setBossStatusMatrixOpen();
    void clearBossMatrix();

    // Matches (MissionMatch.cpp).

    /// Marks every line of three or more in the refer matrix; true when there is one.
    bool checkMissionClear();
    /// Turns the marks into groups of touching cells of one colour, and uses them up. The group that holds
    /// the centre comes first.
    CoordinaGroups getClearViewWith2Array(Coordina centre);
    CoordinaList getClearViewWithArray(Coordina centre);
    ClearMode getClearModeByClearList(const CoordinaList& group, Coordina centre) const;

    // Hints (MissionHint.cpp).

    /// The cells of one possible move, three or more; empty when none is found.
    CoordinaList checkEliminate() const;
    /// Whether the cell's item may move, whatever its status.
    bool checkEliminateActive(int col, int row) const;
    bool checkEliminateTargetCoodina(int col, int row, int colour) const;
    /// The lowest power-up, or nothing.
    CoordinaList checkHasPowerUp() const;

    // What a blast or a match reaches (MissionHits.cpp). Only idle cells are listed.

    bool addDestroyCoordina(int col, int row) const { return checkActiveDestroyMissonPoint({col, row}); }
    bool checkActiveDestroyMissonPoint(Coordina cell) const;
    bool checkActiveNeighborMathchPoint(Coordina cell) const;
    CoordinaList getBombRectHitList(Coordina centre, int radius) const;
    CoordinaList getBombCrossHitList(Coordina centre) const;
    CoordinaList getNeighborMathchList(Coordina centre) const;
    /// The two arms of a line, each from the centre outwards; the shorter first, an empty one left out.
    CoordinaGroups getDestroyGroup(Coordina centre, LingClear line, bool withCentre) const;
    /// `lines` is 1 or 3.
    CoordinaGroups getRocketDestroyHList(Coordina centre, int lines, bool withCentre) const;
    CoordinaGroups getRocketDestroyVList(Coordina centre, int lines, bool withCentre) const;
    CoordinaGroups getRocketDestroyHVList(Coordina centre, bool withCentre) const;
    CoordinaGroups getGrandFinalDestroyVList(Coordina centre) const;

    bool checkActiveInfectPoint(Coordina cell) const;
    /// The animals that a green leaf could take, each once for every leaf that it touches.
    CoordinaList getInfectGreenLeafList() const;
    /// Picks one of them, by preference next to the last pick, and remembers it.
    Coordina getInfectLeafCoodina();

private:
    /// Idle, and holding something.
    bool isActive(Coordina cell) const;
    bool holdsAny(bool (*wanted)(GridType)) const;
    void setBossStatus(GridStatus status);
    int matchColour(Coordina cell) const;
    bool markLines(Coordina start, Coordina step);
    CoordinaList takeGroup(Coordina start);
    CoordinaGroups parallelLines(Coordina centre, LingClear line, int lines, bool withCentre) const;

    SafeValueT<int> id{0};
    Matrix bgMatrix;
    Matrix missionMatrix;
    Matrix referMatrix;
    Matrix statusMatrix;
    Matrix effectMatrix;
    Matrix jellyfishMatrix;
    CoordinaList allCells;
    Mode mode = Mode::Collect;
    TaskState taskState = TaskState::NotMet;
    bool winKept = false;
    SafeValueT<int> limitStepNum{0};
    CollectItemMap collectItemMap;
    SafeValueT<int> score{0};
    SafeValueT<int> taskCount{0};
    std::vector<SafeValueT<int>> starScore;
    SafeValueT<int> maxRow{0};
    SafeValueT<int> maxCol{0};
    Coordina infectLeafCoordina = noCoordina;
    std::vector<GridType> boosterList;
    std::vector<GridType> boosterTargetedList;
    std::unique_ptr<Boss> boss;
    GridType comboGridType = GridCode::none;
    SafeValueT<unsigned> comboCount{0u};
    std::vector<RandomItem> addDataList;
    SafeValueT<int> addDataRandomSum{0};
    SafeValueT<int> bossAddDataRandomSum{0};
};
