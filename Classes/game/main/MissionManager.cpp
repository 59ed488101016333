/*
 * Holds the current mission with its helper and answers the board's questions about cells, goals
 * and scores. `missionParse` reads a level file and passes the text to `missionParseText`, which
 * releases the old mission before a new one takes its place. Most other methods read or write that
 * mission directly, so one must be loaded before they are called. The tutorial's fixed cells are
 * read once, in the constructor, and outlive every mission.
 */
#include "game/main/MissionManager.h"

#include "engine/app/DataManager.h"
#include "engine/util/JsonHelper.h"
#include "game/data/LevelReader.h"
#include "game/data/Mission.h"
#include "game/data/MissionDataHelper.h"
#include "game/data/StatusLogic.h"
#include "game/main/GameManager.h"
#include "runtime/armature/ArmatureCache.h"
#include "runtime/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace {

/// By the number of cells in a group.
constexpr int addScoreTable[] = {0,   0,    0,    30,   80,   130,  220,  320,  450,  600, 760,
                                 940, 1150, 1360, 1620, 1900, 2160, 2460, 2800, 3130, 3500};

// The upper bound is exclusive, hence the + 1 that lets `preGameAddStep` in.
constexpr GridTypeInterval::Interval frontBoosters{GridCode::preGameRocketCrossAndBomb,
                                                   GridCode::preGameAddStep + 1};
constexpr const char* tutorialFile = "FTUE.json";

/// For a file that gave back no text, the data-file reader having found it missing or unreadable.
void printUnreadable(const std::string& text) {
    std::printf("read json file[%s] error!\n", text.c_str());
}

} // namespace

MissionManager* MissionManager::sharedManager() {
    static auto& instance = *new MissionManager;
    return &instance;
}

MissionManager::MissionManager() {
    ftueConfigParse();
}

// Each pair in the file is row first: [3, 5] becomes column 5, row 3. If the file is missing or is
// not JSON the map stays empty, and `canBeReplaced` then allows every cell.
void MissionManager::ftueConfigParse() {
    const std::string text = DataManager::loadFileCrypto(tutorialFile);
    if (text.empty()) return printUnreadable(text);
    JsonHelper::Document document;
    if (!document.parse(text)) return rt::log("%s is not JSON", tutorialFile);
    for (const auto& [missionNumber, pairs] : document.view().members())
        for (const JsonView pair : pairs.elements())
            ftueFixedCells[missionNumber].push_back({.col = pair[1].asInt(), .row = pair[0].asInt()});
}

// Mission 12 reads "mission/12.json".
Mission* MissionManager::missionParse(int missionId) {
    const std::string name = rt::format("mission/%d.json", missionId);
    return missionParseText(DataManager::loadFileCrypto(name), name);
}

Mission* MissionManager::missionParseText(const std::string& text, const std::string& name) {
    releaseMission();
    mission = std::make_unique<Mission>();

    // Read into a separate object, so that a level that fails halfway never becomes the current
    // one.
    auto level = std::make_unique<Mission>();
    if (const char* reason = LevelReader::read(text, *level)) {
        if (text.empty())
            printUnreadable(text);
        else
            rt::log("%s cannot be played: %s", name.c_str(), reason);
        return nullptr;
    }
    mission = std::move(level);
    // Built from the mission just moved into place, so it has to come after the move. The board
    // size below is likewise set only for a level that was read in full.
    dataHelper = std::make_unique<MissionDataHelper>(*mission);
    MAX_ROW = mission->getMaxRow();
    MAX_COL = mission->getMaxCol();
    return mission.get();
}

void MissionManager::releaseMission() {
    // The boss's id names the armature file, so it is unloaded while the mission still exists.
    // Boss 7 unloads "armature/boss/7.ExportJson". With no mission or no boss this step is
    // skipped.
    if (const Boss* boss = mission ? mission->getBoss() : nullptr)
        rt::ArmatureCache::shared().unload(rt::format("armature/boss/%d.ExportJson", boss->id));
    // The helper goes first, as it was built from the mission.
    dataHelper.reset();
    mission.reset();
}

void MissionManager::addFrontBooster(GridType code) {
    // A code added twice is kept twice; the list is emptied only by `clearFrontBooster`.
    if (frontBoosters.include(code)) frontBoosterList.push_back(code);
}

void MissionManager::addStep(int moves) {
    // A finger that was down before touch was blocked can still buy moves, which must not hand the player a
    // board that is being dealt anew or has been won.
    GameManager& game = *GameManager::shared();
    if (game.getGameStatus() != GameManager::STATUS_SHUFFLE && !game.getIsMissionComplete())
        game.setGameStatus(GameManager::STATUS_IDLE);
    // The moves are added even when the status above was left alone. Without a helper there is no
    // playable mission, and they are dropped.
    if (dataHelper) dataHelper->addLimitStep(moves);
}

bool MissionManager::checkTasks() const {
    switch (mission->getMode()) {
    case Mission::Mode::Collect: return checkCollects();
    case Mission::Mode::Floor: return mission->checkHasFloor();
    // Damage may take the hit points below zero, so anything under 1 counts as beaten. A boss
    // mission without a boss is never reached.
    case Mission::Mode::Boss: return mission->getBoss() && mission->getBoss()->hp < 1;
    }
    rt::log("未处理的关卡目标");
    return false;
}

bool MissionManager::checkCollects() const {
    // A mission with an empty list of goals counts as met.
    return std::ranges::all_of(mission->getCollectItemMap(),
                               [](const auto& goal) { return goal.second.isMet(); });
}

int MissionManager::getAddScore(unsigned cells) {
    // The last entry serves all larger groups: 5 cells give 130, 20 give 3500, and 25 are cut to
    // index 20 and give 3500 too. Fewer than 3 give nothing.
    return addScoreTable[std::min<std::size_t>(cells, std::size(addScoreTable) - 1)];
}

// Looks straight up first, and to the sides only when something immovable blocks the column. A
// default result means that nothing can come now.
CommingGrid MissionManager::findCommingGrid(int col, int row) const {
    const auto canMove = [this](Coordina cell) {
        return StatusLogic::getMoveEnable(mission->getMissionMatrix(cell));
    };

    // Skips unoccupied cells: for row 4 with rows 3 and 2 unoccupied and row 1 occupied, the
    // source is row 1. For row 0 the search starts at -1, and a new item enters from the top.
    Coordina above{col, row - 1};
    while (above.row >= 0 && !GridCode::isOccupied(mission->getMissionMatrix(above))) --above.row;
    if (above.row < 0) return {.fromTop = true};

    if (canMove(above)) {
        const bool isFree =
            mission->isIdle(above) || mission->getStatusMatrix(above) == GridStatus::DropThrough;
        // An item that can move but is busy makes the cell wait; taking one from the side would
        // leave two items heading for the same place.
        return isFree ? CommingGrid{.kind = CommingGrid::Kind::Straight, .source = above} : CommingGrid{};
    }

    if (!mission->isIdle({col, row})) return {};
    // The upper left neighbour is tried before the upper right, so it wins when both could come.
    for (const Coordina beside : {Coordina{col - 1, row - 1}, Coordina{col + 1, row - 1}})
        if (canMove(beside) && mission->isIdle(beside))
            return {.kind = CommingGrid::Kind::Diagonal, .source = beside};
    return {};
}

void MissionManager::setDropingGridStatus(int fromRow, int toRow, int col, GridStatus through,
                                          GridStatus target) {
    // From row 2 to row 5, rows 2, 3 and 4 get `through` and row 5 gets `target`. With equal rows
    // only `target` is set.
    for (int row = fromRow; row < toRow; ++row) mission->setStatusMatrix(col, row, through);
    mission->setStatusMatrix(col, toRow, target);
}

void MissionManager::setInclineGridStatus(int col1, int row1, int col2, int row2, GridStatus status1,
                                          GridStatus status2) {
    mission->setStatusMatrix(col1, row1, status1);
    mission->setStatusMatrix(col2, row2, status2);
}

// Ends the waiting: cells that are `WaitingToOpen` become `Idle`, and the rest keep their status.
void MissionManager::setAllStatusWaitingToOpen() {
    for (const Coordina cell : mission->cells())
        if (mission->getStatusMatrix(cell) == GridStatus::WaitingToOpen)
            mission->setStatusMatrix(cell, GridStatus::Idle);
}

bool MissionManager::isWaitForTouch() {
    return mission->getStatusIsStatic() && !mission->checkMissionClear();
}

bool MissionManager::checkIsJustNeighbor(Coordina a, Coordina b) {
    return areNeighbours(a, b);
}

bool MissionManager::canBeReplaced(int missionId, Coordina cell) const {
    // The tutorial file keys its missions by text, so the number is converted. A mission without
    // an entry has no fixed cells.
    const auto fixed = ftueFixedCells.find(std::to_string(missionId));
    return fixed == ftueFixedCells.end() || std::ranges::find(fixed->second, cell) == fixed->second.end();
}

// A cell must pass every filter to be listed; if none does, the list is empty, which callers must
// expect before picking from it.
CoordinaList MissionManager::assignItemGrid(GridTypeInterval::Interval range, bool plainOnly,
                                            bool respectTutorial, GridType exclude) const {
    CoordinaList cells;
    for (const Coordina cell : mission->cells()) {
        const GridType code = mission->getMissionMatrix(cell);
        if (!mission->isIdle(cell) || !range.include(code) || code == exclude) continue;
        if (plainOnly && GridCode::units(code) != 0) continue;
        if (respectTutorial && !canBeReplaced(mission->getId(), cell)) continue;
        cells.push_back(cell);
    }
    return cells;
}
