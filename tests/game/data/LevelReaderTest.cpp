/*
 * Gives levels to the mission manager as JSON text or files and checks the mission that results,
 * then how goals are judged and listeners told during play. An accepted level becomes the current
 * mission and gets a data helper, through which moves, collected items and boss damage are
 * counted. A refused level leaves no helper and a mission without cells. The grid's size is kept
 * in MissionManager's MAX_COL and MAX_ROW, so it follows the level read last.
 */
#include "game/data/MissionDataHelper.h"
#include "runtime/assets/Files.h"
#include "tests/support/Fixtures.h"

#include "Levels.h"

using testing::ElementsAre;

namespace {

TEST(LevelReader, ReadsEveryPartOfALevel) {
    const Mission* mission = missions().missionParseText(R"({"map": {
        "lv": 7, "gameMode": 3, "stepNum": 20, "gameGoal": [[20, 5], [-30, 2], [20, 9]],
        "starScore": [1, 2, 3, 4], "bg": [[-1, 2], [0, 1, 9], [0, 0]], "grid": [[-1, 10, 20], [-110]],
        "booster": [21, 1, 30], "addData": {"20": [0.3333, 5], "100": [0.25, 0], "-60": [0.1]},
        "boss": {"id": -110, "hp": 50, "addStep": 3, "addNum": 2, "addData": {"-10": [0.5, 0]}}}})",
                                                         "level");
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->getId(), 7);
    EXPECT_EQ(mission->getLimitStepNum(), 20);
    // Code 20 is listed twice among the goals, and the first count, 5, is the one that stays.
    EXPECT_EQ(mission->getCollectItemMap().at(20).targetCount, 5);
    EXPECT_THAT(mission->getStarScore(), ElementsAre(1, 2, 3));
    // The size comes from "bg", which has three rows and two entries in its first. The grid is
    // fitted to it: the 20 beyond the second column is dropped, and missing cells become 0.
    EXPECT_EQ(std::pair(MissionManager::MAX_COL, MissionManager::MAX_ROW), std::pair(2, 3));
    EXPECT_EQ(mission->getMissionMatrix(), (test::Rows{{-1, 10}, {-110, 0}, {0, 0}}));
    // A background of -1 turns into 0 and every other value here into 1.
    EXPECT_EQ(mission->filterBackBoxBgMatrix(), (test::Rows{{0, 1}, {1, 1}, {1, 1}}));
    // Each booster number n becomes -(1000 + n), so 21 gives -1021, and the list is filled with
    // zeros to six.
    EXPECT_THAT(mission->getBoosterList(), ElementsAre(-1021, -1001, -1030, 0, 0, 0));
    EXPECT_THAT(mission->getBoosterTargetedList(), ElementsAre(-1021));

    std::vector<std::pair<int, int>> refill;
    for (const RandomItem& entry : mission->getAddDataList()) refill.emplace_back(entry.type, entry.weight);
    // Weights are cut to whole thousandths, 0.3333 to 333, and "-60" is accepted without a second
    // number. The entries do not come in numeric order. Their sum is 100 + 250 + 333 = 683.
    EXPECT_THAT(refill, ElementsAre(std::pair(-60, 100), std::pair(100, 250), std::pair(20, 333)));
    EXPECT_EQ(mission->getAddDataRandomSum(), 683);

    EXPECT_EQ(mission->getBoss()->maxHp, 50);
    // The boss has a single refill entry, so the random pick can give only one result.
    EXPECT_EQ(mission->randomBossAddData(), GridCode::leaf);
}

TEST(LevelReader, HoldsARefillWeightWithinItsBounds) {
    // A weight is read in thousandths; a string counts as the number it spells, "nan" and "inf" too.
    const std::pair<const char*, int> cases[] = {
        {"0.25", 250},    {"-0.5", 0},     {"1e300", 1000000}, {R"("inf")", 1000000},
        {R"("-inf")", 0}, {R"("nan")", 0}, {R"("-nan")", 0},
    };
    for (const auto& [weight, expected] : cases) {
        const Mission& mission =
            load({.grid = {{10}}, .refill = std::string(R"({"10": [)") + weight + ", 0]}"});
        // A weight of 0 still keeps its entry in the list. The bounds are 0 and 1000000, and 1e300
        // has to be held back before it becomes an int, which could not contain it.
        ASSERT_EQ(mission.getAddDataList().size(), 1u) << weight;
        EXPECT_EQ(mission.getAddDataList()[0].weight, expected) << weight;
        EXPECT_EQ(mission.getAddDataRandomSum(), expected) << weight;
    }
}

TEST(LevelReader, RefusesAnUnsoundLevelByName) {
    const auto isRefused = [] {
        return !missions().getDataHelper() && missions().getMission()->cells().empty();
    };
    // In turn: broken JSON, a wrong type at the top and under "map", no background, an empty row,
    // rows that are no arrays, too many rows, too many columns, a goal without a count, and -110
    // in the grid or the refill of a level that has no boss.
    const std::string unsound[] = {
        "{\"map\": {",
        "[]",
        R"({"map": 3})",
        R"({"map": {}})",
        R"({"map": {"bg": [[]]}})",
        R"({"map": {"bg": [0, 0]}})",
        test::LevelText{test::Rows(33, {10})}.json(),
        test::LevelText{{std::vector<int>(5000, 10)}}.json(),
        test::LevelText{.grid = {{10}}, .goals = "[[10]]"}.json(),
        test::LevelText{.grid = {{-110}}}.json(),
        test::LevelText{.grid = {{10}}, .refill = R"({"-110": [1, 0]})"}.json(),
    };
    for (const std::string& text : unsound) {
        // A sound level is loaded before each bad one, so that isRefused() shows the old mission
        // was cleared and not merely that none was ever there.
        load({{{10}}});
        const test::LogCapture log;
        EXPECT_FALSE(missions().missionParseText(text, "mission/9.json")) << text;
        EXPECT_TRUE(log.contains("mission/9.json"));
        EXPECT_TRUE(isRefused());
    }

    // No text at all is what the data-file reader gives back for a missing or unreadable file.
    load({{{10}}});
    testing::internal::CaptureStdout();
    EXPECT_FALSE(missions().missionParseText("", "mission/9.json"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "read json file[] error!\n");
    EXPECT_TRUE(isRefused());
}

TEST(LevelReader, ReadsLevelsAndTheTutorialsCellsFromFiles) {
    // The manager reads the tutorial file when it is first asked for, so both files and the search
    // path must be in place before missions() is called.
    test::writeFile("FTUE.json", R"({"4": [[0, 1]]})");
    test::writeFile("mission/4.json", test::LevelText{.grid = {{10, 20, 13, 30, 60}}, .number = 4}.json());
    rt::files::setSearchPaths({test::tempDir()});

    EXPECT_FALSE(missions().missionParse(5));
    ASSERT_TRUE(missions().missionParse(4));
    // The level has a single row, so the tutorial's [0, 1] is row 0, column 1, the cell written
    // {1, 0} below. Its 20 is not among the cells offered.
    EXPECT_EQ(missions().assignItemGrid(GridTypeInterval::ANIMAL_FIVE_COLOURS, true, true, 30),
              (CoordinaList{{0, 0}}));
    EXPECT_TRUE(missions().canBeReplaced(3, {1, 0}));
}

TEST(LevelReader, ReportsAMissingTutorialFileOnStandardOutput) {
    rt::files::setSearchPaths({test::tempDir()});
    testing::internal::CaptureStdout();
    missions();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "read json file[] error!\n");
}

TEST(MissionGoals, AreJudgedByTheMode) {
    load({.grid = {{10}}, .goals = "[[10, 2], [20, 1]]"});
    // Three of the two wanted are collected; the surplus does not make up for the missing 20.
    missions().getDataHelper()->collectSomeItem(10, 3);
    EXPECT_FALSE(missions().checkTasks());
    missions().getDataHelper()->collectOneItem(20);
    EXPECT_TRUE(missions().checkTasks());

    // In this mode the floor decides: the 1 under the first cell has to reach 0, while the -1
    // beside it does not count.
    Mission& floors = load({.grid = {{10, -1}}, .floors = {{1, -1}}, .mode = 2});
    EXPECT_FALSE(missions().checkTasks());
    floors.setBgMatrix(0, 0, 0);
    EXPECT_TRUE(missions().checkTasks());

    load({.grid = {{-110}}, .mode = 3, .boss = R"({"hp": 6})"});
    // The answer tells whether the boss still lives: 6 - 5 leaves 1, and the next 5 points stop at
    // 0 instead of going to -4.
    EXPECT_TRUE(missions().getDataHelper()->subBossHp(5));
    EXPECT_FALSE(missions().checkTasks());
    EXPECT_FALSE(missions().getDataHelper()->subBossHp(5));
    EXPECT_EQ(missions().getMission()->getBoss()->hp, 0);
    EXPECT_TRUE(missions().checkTasks());

    // An empty goal list does not count as a goal reached in this mode.
    load({.grid = {{10}}, .mode = 4, .goals = "[]"});
    EXPECT_FALSE(missions().checkTasks());
}

TEST(MissionDataHelper, TellsListenersOnceLastFirstAndOnlyOfChanges) {
    struct Listener final : IMission {
        Listener(std::string name, std::string& heard) : name(std::move(name)), heard(heard) {}
        void onStepChanged() override {
            heard += name + std::to_string(missions().getMission()->getLimitStepNum());
        }
        void onCollectChaned() override { heard += "collect"; }
        std::string name;
        std::string& heard;
    };
    load({.grid = {{10}}, .moves = 1});
    MissionDataHelper& data = *missions().getDataHelper();
    std::string heard;
    Listener a("a", heard), b("b", heard), c("c", heard);
    // "a" is added twice but must be told once, and "b" leaves before anything happens.
    for (Listener* listener : {&a, &b, &c, &a}) data.addListener(listener);
    data.removeListener(&b);

    // The only move goes from 1 to 0 and is told to "c" before "a". The second call finds none
    // left, returns false and tells nobody; the collected 20 is no goal of this level, so it is
    // not told either.
    EXPECT_TRUE(data.subLimitStep());
    EXPECT_FALSE(data.subLimitStep());
    data.collectOneItem(20);
    EXPECT_EQ(heard, "c0a0");
}

} // namespace
