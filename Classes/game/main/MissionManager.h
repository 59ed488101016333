#pragma once

#include "game/data/Coordina.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Mission;
class MissionDataHelper;

/// Where the next item for an empty cell comes from.
struct CommingGrid {
    enum class Kind { None = -1, Straight = 3, Diagonal = 5 };

    bool fromTop = false; ///< Nothing is above the cell: a new item enters the board.
    Kind kind = Kind::None;
    Coordina source = noCoordina;
};

/// Owns the mission being played, from the reading of its level file to the next one, and answers the board's
/// questions about it. Also keeps the boosters chosen before a mission.
class MissionManager final {
public:
    /// The size of the last board that was read.
    static inline int MAX_ROW = 0;
    static inline int MAX_COL = 0;

    static MissionManager* sharedManager();

    /// Reads a level and makes it current. Null when its file is missing or unsound: an empty mission without
    /// a helper is then current, and must not be started.
    Mission* missionParse(int missionId);
    /// The same for the text of a level file; `name` is for the log.
    Mission* missionParseText(const std::string& text, const std::string& name);
    void releaseMission();
    /// Null outside a mission.
    Mission* getMission() const { return mission.get(); }
    MissionDataHelper* getDataHelper() const { return dataHelper.get(); }

    const std::vector<GridType>& getFrontBoosterList() const { return frontBoosterList; }
    /// Takes the three pre-game boosters and ignores every other code.
    void addFrontBooster(GridType code);
    void clearFrontBooster() { frontBoosterList.clear(); }

    /// Gives moves to a mission that has run out of them, and hands the board back to the player.
    void addStep(int moves);

    /// Whether the mission's goal is reached.
    bool checkTasks() const;
    bool checkCollects() const;
    /// The points for a group of that many cells.
    static int getAddScore(unsigned cells);

    CommingGrid findCommingGrid(int col, int row) const;
    void setDropingGridStatus(int fromRow, int toRow, int col, GridStatus through, GridStatus target);
    void setInclineGridStatus(int col1, int row1, int col2, int row2, GridStatus status1, GridStatus status2);
    void setAllStatusWaitingToOpen();
    bool isWaitForTouch();
    static bool checkIsJustNeighbor(Coordina a, Coordina b);

    /// False for a cell that the mission's tutorial relies on.
    bool canBeReplaced(int missionId, Coordina cell) const;
    /// The idle cells with a code in the range, rows from the top.
    CoordinaList assignItemGrid(GridTypeInterval::Interval range, bool plainOnly = false,
                                bool respectTutorial = false, GridType exclude = GridCode::none) const;

    /// Asks the configuration script.
    static int BossIdForMission(int missionId);

private:
    MissionManager();
    void ftueConfigParse();

    std::unique_ptr<Mission> mission;
    std::unique_ptr<MissionDataHelper> dataHelper;
    std::vector<GridType> frontBoosterList;
    std::map<std::string, CoordinaList> ftueFixedCells;
};
