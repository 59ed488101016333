/*
 * Builds single items, the boss and floors from their codes and drives them by hand, without a
 * board that plays. The fixture puts an item on a bare node and writes the same code into a small
 * parsed mission, so that a test can compare what the item shows with what the model holds after a
 * hit. Hits, falls and motions are started directly and the clock is then run on until they end.
 * Faults are logged all the while and must be none when a test finishes.
 */
#include "Config.h"
#include "game/data/Mission.h"
#include "game/grid/BossGrid.h"
#include "game/grid/Floor.h"
#include "game/grid/ItemFactroy.h"
#include "game/main/MissionManager.h"
#include "tests/support/StandInArt.h"

#include <gtest/gtest.h>

namespace {

class Items : public testing::Test {
protected:
    static constexpr Coordina cell{1, 1};

    void SetUp() override {
        // The movements a picture can play have to exist before the first item is made, as the
        // tests read their names back.
        for (const char* name : {"10", "20", "-2", "-11", "-40", "-50", "-60", "-110", "ice"})
            test::defineArmature(name, {"0", "1", "2", "3", "4", "5"});
        for (const char* name : {"lockTop", "lockBottom"})
            test::defineArmature(name, {"1", "2", "3", "1_unlock", "2_unlock", "3_unlock"});
        for (const char* name : {"-20", "-30"})
            test::defineArmature(name, {"1-1", "1-2", "2-1", "2-2", "3-1", "3"});
        ItemFactroy::getInstance()->setIsBandMaterial(true);

        mission = MissionManager::sharedManager()->missionParseText(R"({"map": {"lv": 1, "gameMode": 3,
            "bg": [[0, 0], [0, 0]], "grid": [[10, 10], [10, 10]], "boss": {"id": -110, "hp": 100}}})",
                                                                    "test");
        board->setSize({300, 400});
        scene->addChild(board);
    }

    // A fault logged during a test fails it here. A test that provokes one on purpose has to clear
    // the list itself.
    void TearDown() override { EXPECT_EQ(log.faults, std::vector<std::string>{}); }

    // Takes known codes only, since the factory answers others with null and the result is used at
    // once. The code goes into the model as well, because that is where the effect of a hit is
    // read.
    ItemGrid* put(GridType code) {
        ItemGrid* item = ItemFactroy::getInstance()->creatItemGrid(code);
        board->addChild(item);
        item->setCoordina(cell, true);
        mission->setMissionMatrix(cell, code);
        return item;
    }

    static const std::string& movementOf(const ItemGrid* item) {
        return item->getItem()->animation().movementName();
    }

    // Members are set up in the order they are declared, so the scene is started before the board
    // is made, and the log begins after both.
    rt::Node* scene = test::startScene();
    rt::Node* board = rt::make<rt::Node>();
    Mission* mission = nullptr;
    test::LogCapture log;
};

} // namespace

TEST_F(Items, WearDownHitByHitAndReopenTheirCell) {
    // The first code, and the model's after each hit that leaves something in the cell.
    const std::vector<GridType> stories[] = {{13, 12, 11, 10},
                                             {25, 24, 20},
                                             {-22, -21, -20},
                                             {-31, -30},
                                             {-43, -43, -43, -43, -43},
                                             {10},
                                             {-11},
                                             {-52},
                                             {-60}};
    for (const auto& codes : stories) {
        SCOPED_TRACE(codes[0]);
        ItemGrid* item = put(codes[0]);
        // Locked or frozen animals end as plain ones and stay. The plain 10 has no hits to
        // survive, so it is not among them.
        const bool isFreed = codes.size() > 1 && GridCode::isAnimal(codes[0]);
        for (std::size_t hit = 1; hit < codes.size(); ++hit) {
            // Set anew for each hit, so that finding the cell idle afterwards proves that the hit
            // reopened it.
            mission->setStatusMatrix(cell, GridStatus::Clearing);
            item->play4ClearMotion();
            test::runFor(0.5f);
            // True comes back at the one hit that sets the animal free, so for the 13 at the third
            // and not before.
            EXPECT_EQ(item->onDestroy(), isFreed && hit + 1 == codes.size());
            EXPECT_EQ(mission->getMissionMatrix(cell), codes[hit]);
            EXPECT_EQ(mission->getStatusMatrix(cell), GridStatus::Idle);
        }
        test::runFor(1);
        // What a hit adds to the item, such as pieces flying off, has to be gone, leaving the
        // picture alone at its full size.
        EXPECT_EQ(item->children().size(), 1u);
        EXPECT_EQ(item->getItem()->scale(), rt::Vec2(1, 1));
        // One hit more destroys what is left and answers true, except for an animal that was
        // freed, which answers false.
        EXPECT_EQ(item->onDestroy(), !isFreed);
    }
}

TEST_F(Items, ACageOpensEvenWithoutItsClearMotion) {
    ItemGrid* cage = put(11);
    // The cage is destroyed without the motion that normally comes first. The two late calls at
    // the end find no cage any more and must pass without a fault.
    cage->onDestroy();
    test::runFor(1);
    EXPECT_EQ(cage->children().size(), 1u);
    EXPECT_EQ(cage->getItem()->scale(), rt::Vec2(1, 1));
    cage->play4ClearMotion();
    cage->changeShape();
}

TEST_F(Items, OnlyKnownCodesAreBuilt) {
    for (const GridType code : {0, 2, 16, 19, 70, -9, -25, -57, -105, -1010})
        EXPECT_EQ(ItemFactroy::getInstance()->creatItemGrid(code), nullptr) << code;
    // A crate code is known and gives an item, but there is no picture for -45. Callers therefore
    // have to check the picture apart from the item.
    const ItemGrid* bareCrate = ItemFactroy::getInstance()->creatItemGrid(-45);
    ASSERT_TRUE(bareCrate);
    EXPECT_FALSE(bareCrate->getItem());

    // Layers share one picture, so 68 goes by 60 and -22 by -20, while -8 and -11 have their own.
    // The lookup works on the code alone and needs no item.
    const std::pair<GridType, const char*> names[] = {
        {68, "60"}, {19, ""},       {-8, "-8"},  {-11, "-11"}, {-22, "-20"},     {-56, "-50"},
        {-109, ""}, {-110, "-110"}, {-1002, ""}, {-1014, ""},  {-1032, "-1032"}, {-1020, "-1020"}};
    for (const auto& [code, name] : names) EXPECT_EQ(ItemFactroy::getItemAnmNameBy(code), name) << code;
}

TEST_F(Items, FallAndSlideOntoTheirCell) {
    ItemGrid* item = put(10);
    // Cells are 96 wide and rows count from the top of the 400 high board: x is 1.5 * 96 = 144 and
    // y is 400 - 144 = 256.
    ASSERT_EQ(item->position(), rt::Vec2(144, 256));
    const auto framesToLand = [&] {
        int frames = 0;
        // Stepped by hand at sixty frames a second. The limit of 100 turns an item that does not
        // land into a failed comparison instead of an endless loop.
        for (; !item->getArrive() && frames < 100; ++frames) item->onWorldTimerRunHander(1.f / 60);
        item->setArrive(false);
        item->setDropStatus(ItemGrid::DropStatus::Resting);
        return frames;
    };

    item->downTo(1, 2);
    // This comes while the item is already falling and must not divert it. It lands at (144, 160),
    // the cell (1, 2) of the first call, and takes the second target only when asked again.
    item->downTo(0, 3);
    EXPECT_EQ(framesToLand(), 10);
    EXPECT_EQ(item->position(), rt::Vec2(144, 160));

    item->downTo(0, 3);
    item->onWorldTimerRunHander(0.1f);
    // The slide is diagonal, so both coordinates shrink by the same 35 points in this first tenth
    // of a second.
    EXPECT_EQ(item->position(), rt::Vec2(109, 125));
    EXPECT_EQ(framesToLand(), 11);
    EXPECT_EQ(item->position(), rt::Vec2(48, 64));

    int swaps = 0;
    // One cell up is 96 points, from 64 to 160, and the callback has to come exactly once.
    item->move(DIRECTION::Up, [&] { ++swaps; });
    test::runFor(0.3f);
    EXPECT_NEAR(item->position().y, 160, 0.01);
    EXPECT_EQ(swaps, 1);

    // Only animated items are swapped: one without a picture is a fault, which the move outlives.
    ItemGrid* bare = ItemFactroy::getInstance()->creatItemGrid(-45);
    board->addChild(bare);
    bare->move(DIRECTION::Up, [&] { ++swaps; });
    EXPECT_EQ(log.faults, std::vector<std::string>{"Assert failed: Current animal is null!"});
    log.faults.clear();
    test::runFor(0.3f);
    // The callback came for the bare item too, so whoever waits for the end of a swap is not left
    // waiting.
    EXPECT_EQ(swaps, 2);
}

TEST_F(Items, ComeToRestInTheMiddleHoweverMotionsOverlap) {
    ItemGrid* item = put(10);
    item->play6PromptMotion();
    test::runFor(0.35f);
    // The drop motion cuts into the first prompt, and another prompt cuts into the drop. Whatever
    // offset or scale the broken-off motions had reached must not remain.
    item->play5DropMotion();
    test::runFor(0.1f);
    item->play6PromptMotion();
    test::runFor(2);
    EXPECT_LT(rt::length(item->getItem()->position()), 0.01f);
    EXPECT_EQ(item->getItem()->scale(), rt::Vec2(1, 1));
}

TEST_F(Items, TheBossAttacksInTurnAndShowsItsMood) {
    auto* boss = dynamic_cast<BossGrid*>(put(-110));
    EXPECT_FALSE(boss->attack());
    boss->setAttackLimitNum(3);
    // With a limit of 3 the attack comes on moves 3 and 6. The call made before there was a limit
    // must not shift that count.
    for (int move = 1; move <= 6; ++move) EXPECT_EQ(boss->attack(), move % 3 == 0);

    // The boss starts with 100 points. At 30 it shows mood 1 and at 29 mood 2, so the change lies
    // between those two.
    for (const auto& [damage, mood] : {std::pair{70, "1"}, {1, "2"}}) {
        EXPECT_FALSE(boss->subtractHp(damage));
        boss->play7HurtMotion();
        test::runFor(1.2f);
        EXPECT_EQ(movementOf(boss), mood);
    }
    // Its mood returns after an attack; movements that are not of a fight are left where they end.
    for (const auto& [movement, after] : {std::pair{"4", "2"}, {"0", "0"}, {"1", "1"}}) {
        boss->getItem()->animation().play(movement, {.loop = rt::Playback::once});
        test::runFor(1);
        EXPECT_EQ(movementOf(boss), after) << movement;
    }
    // More than the 29 points left, so this hit is the fatal one. An attack started after its
    // clear motion must not bring the picture back.
    EXPECT_TRUE(boss->subtractHp(50));
    boss->play4ClearMotion();
    boss->play8AttackMotion();
    test::runFor(1);
    EXPECT_FALSE(boss->getItem()->isVisible());
}

TEST_F(Items, AFloorShowsItsLayersAndNothingBelowOne) {
    Config::edit("grid.floor.ani.path").set(test::writeArmature("ani.json", "ani", {"1"}));
    Config::edit("grid.floor.bg.path")
        .set(test::writeArmature("sand.json", "sand", {"bare", "thin", "thick"}));
    Config::edit("grid.floor.bg.name").set("sand");
    // The look is found by the number of layers, so the key has to be a number. There is a look
    // for 0 as well, which a floor worn down to nothing must not put on.
    for (const auto& [layers, movement] : {std::pair{0, "bare"}, {1, "thin"}, {2, "thick"}}) {
        LuaVal key;
        key.set(layers);
        Config::edit("grid.floor.bg").insert(key).insert("act").set(movement);
    }

    Floor* floor = Floor::create(2);
    EXPECT_EQ(movementOf(floor), "thick");
    // Takes one layer off and answers whether the floor is gone: false from two to one, true from
    // one to none, when its picture is removed too.
    EXPECT_FALSE(floor->onEliminate(1));
    EXPECT_EQ(movementOf(floor), "thin");
    EXPECT_TRUE(floor->onEliminate(1));
    EXPECT_TRUE(floor->children().empty());
    // One that has shown nothing yet is given the look of its count, whatever that is.
    const Floor* bare = Floor::create(0);
    ASSERT_TRUE(bare->getItem());
    EXPECT_EQ(movementOf(bare), "bare");
}
