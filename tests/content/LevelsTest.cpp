/*
 * Parses the packed levels one after another through `MissionManager` and checks them in two ways.
 * Inside the loop a level is judged on its own, while sets gather the modes, pieces, floors,
 * boosters and bosses met on the way. The checks after the loop then judge the sets, which shows
 * content that has dropped out of the levels altogether.
 */
#include "game/data/Mission.h"
#include "game/main/MissionManager.h"
#include "tests/support/Game.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::IsSupersetOf;

constexpr int packedLevels = 220;

TEST(Levels, AllCanBeReadFitTheScreenAndTogetherHoldEverything) {
    test::createApp({.release = true});
    std::set<Mission::Mode> modes;
    std::set<int> pieces, floors, boosters, bosses;

    for (int level = 1; level <= packedLevels; ++level) {
        SCOPED_TRACE(level);
        // A level that cannot be parsed ends the whole test here, because the lines below use the
        // pointer.
        Mission* mission = MissionManager::sharedManager()->missionParse(level);
        ASSERT_TRUE(mission);
        EXPECT_EQ(mission->getId(), level);
        EXPECT_LE(std::max(mission->getMaxCol(), mission->getMaxRow()), 7);
        EXPECT_LE(mission->getCollectItemMap().size(), 4u);
        EXPECT_FALSE(MissionManager::sharedManager()->checkTasks());
        EXPECT_FALSE(mission->checkMissionClear());
        EXPECT_FALSE(mission->checkEliminate().empty());
        for (const int points : mission->getStarScore()) EXPECT_GT(points, 0);

        modes.insert(mission->getMode());
        boosters.insert(mission->getBoosterList().begin(), mission->getBoosterList().end());
        for (const Coordina cell : mission->cells()) {
            const GridType code = mission->getMissionMatrix(cell);
            // Animals go in by their units, so variants that share them count as one piece;
            // another code goes in whole.
            pieces.insert(GridCode::isAnimal(code) ? GridCode::units(code) : code);
            floors.insert(mission->getBgMatrix(cell));
        }
        if (const Boss* boss = mission->getBoss()) {
            EXPECT_EQ(MissionManager::BossIdForMission(level), boss->id);
            bosses.insert(boss->id);
        }
    }

    EXPECT_EQ(modes.size(), 3u);
    EXPECT_GE(bosses.size(), 5u);
    EXPECT_THAT(floors, IsSupersetOf({1, 2}));
    // Codes beyond these may appear without failing the test; a listed one that no level uses
    // fails it.
    EXPECT_THAT(pieces, IsSupersetOf({1, 2, 3, 4, 5, -10, -11, -20, -21, -22, -30, -31, -40, -50, -52, -60}));
    EXPECT_THAT(boosters, IsSupersetOf({-1010, -1011, -1012, -1013, -1020, -1021, -1022, -1023}));
}

} // namespace
