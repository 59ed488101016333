/*
 * Sets up the whole game for a test, loads levels from text and plays them with a finger. The
 * constructor creates the app and hands one scene to the managers; start then replaces the level,
 * and tap, drag and useBooster act on it without waiting. settle runs frames until the board waits
 * for the player and then checks it for flaws, so play and move, which end with it, leave a board
 * at rest. The game's managers are shared objects, so start first clears what the previous level
 * left.
 */
#include "tests/support/Board.h"

#include "Config.h"
#include "desktop/bot/Inspection.h"
#include "engine/app/UserData.h"
#include "engine/util/MRandom.h"
#include "engine/util/MUtil.h"
#include "game/components/missionUI/MissionController.h"
#include "game/components/panel/PanelManager.h"
#include "game/main/EffectManager.h"
#include "game/main/FTUEManager.h"
#include "game/main/MainApplication.h"
#include "game/main/TipsManager.h"
#include "game/main/UIManager.h"
#include "tests/support/Finger.h"

namespace test {

BoardTest::BoardTest() {
    createApp();
    rt::Node* scene = startScene();
    for (RootLayer* manager :
         std::initializer_list<RootLayer*>{&game(), EffectManager::shared(), UIManager::shared(),
                                           FTUEManager::shared(), TipsManager::shared()})
        manager->initByScene(scene);
    MUtil::getInstance();
    // A fixed seed makes the random choices the same on each run.
    MRandom::setSeed(1);
    // By the defaults the drop check comes before the cells are empty, which asks the most of the board.
    tune("GRID_CLEAR_TO_BIG_TIME", ConfigGrid{}.GRID_CLEAR_TO_BIG_TIME);
    // A fresh ConfigGrid supplies the default, whatever value the shared config holds by now.
    tune("GRID_CLEAR_TO_SMALL_TIME", ConfigGrid{}.GRID_CLEAR_TO_SMALL_TIME);
    tune("CHECK_DROP_DEALY_TIME", ConfigGrid{}.CHECK_DROP_DEALY_TIME);
}

// Call it after start: the pointer is followed at once, so there has to be a mission.
Mission& BoardTest::mission() {
    return *MissionManager::sharedManager()->getMission();
}

int BoardTest::countOf(GridType code) {
    return static_cast<int>(
        std::ranges::count_if(mission().cells(), [code](Coordina cell) { return codeAt(cell) == code; }));
}

int BoardTest::collected(GridType goal) {
    // The goal must be one the level collects, since at throws for a missing key.
    return mission().getCollectItemMap().at(goal).collectedCount;
}

void BoardTest::tune(const std::string& key, double value) {
    Config::edit("grid." + key).set(value);
    // The grid settings are read from the config here, so an edit needs this call to reach them.
    Config::shared()->initGridConfig();
}

void BoardTest::start(const LevelText& level) {
    MissionController::getInstance()->hideMissionUI();
    PanelManager::sharePanelManager()->removeAllPanel();
    game().cleanGame();
    // One frame lets the old level's leftovers go before the new one is read.
    runFrames(1);
    ASSERT_TRUE(MissionManager::sharedManager()->missionParseText(level.json(), "test level"));
    game().initGame();
    game().startGame([] {});
}

void BoardTest::play(const LevelText& level) {
    start(level);
    settle();
}

void BoardTest::tap(Coordina cell) {
    finger::tap(at(cell));
}

void BoardTest::drag(Coordina from, Coordina to) {
    finger::down(at(from));
    // A single jump to the target cell, with no points in between.
    finger::move(at(to));
    finger::up(at(to));
}

void BoardTest::move(Coordina from, Coordina to) {
    drag(from, to);
    settle();
}

void BoardTest::useBooster(GridType booster, Coordina cell) {
    UserData& player = *Application::shared()->getUserData();
    // Permanent boosters are unlocked by a flag, the others are counted, and the player gets
    // exactly one.
    UserData::isPermanentBooster(booster) ? player.setIsPermanentBoosterAvailable(true)
                                          : player.setBoosterNumber(booster, 1);
    game().usePayItem(booster);
    // A booster that needs no target is called with noCoordina and works without a tap.
    if (cell != noCoordina) tap(cell);
}

void BoardTest::settle(float seconds) {
    // Asserted, so that a board still in motion is not searched for flaws; on a timeout the
    // message gives the status and the cells.
    ASSERT_TRUE(runUntil([] { return board().isWaitingForPlayer(); }, seconds))
        << "hangs in status " << game().getGameStatus() << " with " << testing::PrintToString(codes());
    EXPECT_EQ(disorder(), "") << testing::PrintToString(codes());
}

bool BoardTest::reaches(GameManager::GameStatus status, float seconds) {
    // Stops as soon as the status shows, even if it is a passing one, and does not check the board
    // as settle does.
    return runUntil([status] { return game().getGameStatus() == status; }, seconds);
}

std::string BoardTest::disorder() {
    // Asked first, because the search for flaws is given just the board and the mission. An empty
    // string means that all is in order.
    if (UIManager::shared()->isTouchForbidden()) return "touch is blocked";
    return desktop::findFlaw(board(), mission()).value_or("");
}

} // namespace test
