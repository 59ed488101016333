/*
 * Plays the game's effects in a test scene and checks their callbacks, the nodes they leave behind
 * and how they look. The fixture fixes the timings and attaches the shared EffectManager to the
 * scene; effects go to its layer unless a test passes parent. The art is set up by the tests
 * themselves, because the callbacks also have to come when it is absent. Simulated time moves on
 * with runFor, so what is read before it shows the state right after a call.
 */
#include "game/main/EffectManager.h"

#include "Config.h"
#include "game/grid/GridContainer.h"
#include "game/grid/MissionComplete.h"
#include "game/main/GameLayer.h"
#include "game/main/GameManager.h"
#include "runtime/assets/Files.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/scene/ColorLayer.h"
#include "tests/support/Pixels.h"
#include "tests/support/StandInArt.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class Effects : public testing::Test {
protected:
    void SetUp() override {
        rt::files::setPackageRoot(test::tempDir());
        // Fixed here so that durations do not depend on a configuration script and end within the
        // time the tests run for.
        for (const char* key :
             {"flyTime", "grandFinaleflyTime", "grandFinaleStarflyTime", "grandFinaleStarflyRate",
              "collectFlyBaseTime", "collectFlyRate", "inGameSunSpeedScale"})
            Config::edit(std::string("effect.") + key).set(0.5);
        effects.initByScene(scene);
        // Can be looked up once initByScene has run, so it is not set where it is declared.
        layer = effects.getLayer()->children().at(0);
        scene->addChild(parent);
    }

    static void defineArt() {
        for (const char* name :
             {"clear", "rocket", "rocket1to3", "cross", "efIce", "select", "AutoMacthType", "Final",
              "NoMatch", "GrandFinaleBomb", "finalExStar", "finalExCollect", "floor", "WellDone"})
            test::defineArmature(name, {"1", "2", "3", "4", "5"});
    }

    static void writeParticles(const std::string& name, float varianceY) {
        test::writePng("partical/" + name + ".png", 4, 4);
        test::writeFile("partical/" + name + ".plist", rt::format(R"(<plist><dict>
            <key>maxParticles</key><real>10</real><key>particleLifespan</key><real>1</real>
            <key>sourcePositionVariancey</key><real>%g</real>
            <key>textureFileName</key><string>%s.png</string></dict></plist>)",
                                                                  double{varianceY}, name.c_str()));
    }

    /// The board waits for these, so one that never calls back hangs the mission.
    void expectEachToCallBackOnceAndLeave() {
        const rt::Vec2 here{100, 100}, there{300, 900};
        std::map<std::string, int> calls;
        // Looking up calls[name] makes the entry with 0 at once, so an effect that never calls
        // back is still checked below. A std::map keeps its entries in place as it grows, which
        // keeps the pointer in each callback valid.
        const auto count = [&](const std::string& name) { return [counter = &calls[name]] { ++*counter; }; };
        for (const int id : {1, 2, 3, 4, 5, 6, 11, 16, 99})
            effects.playItem(here, EffectID(id), count(std::to_string(id)));
        // A variable, because the call sets it to 0.
        int cascade = 12;
        effects.showAutoMatchType(cascade, {}, count("praise"));
        effects.collectFly(GridCode::red, here, there, {}, 1, count("collect"), 0.1f);
        effects.playClearEffect(GridCode::leaf, here, 1, 0, count("shrink"));
        effects.grandFinale(here, there, 0.2f, count("spark"));
        effects.playGrandFinalStar(here, there, 0.2f, count("star"));
        effects.starGrandFinale(count("words"));
        effects.showMatchType(ClearMode::Bent, here, count("shape"));
        effects.noMatch(count("no match"));
        effects.floorBomb(here, count("floor"));
        MissionComplete::show(true, parent, count("banner"));

        // A callback during the call itself would be too early, with or without art.
        for (const auto& [name, times] : calls) EXPECT_EQ(times, 0) << name;
        test::runFor(3);
        for (const auto& [name, times] : calls) EXPECT_EQ(times, 1) << name;
        EXPECT_TRUE(layer->children().empty());
    }

    rt::Node* scene = test::startScene();
    rt::Node* parent = rt::make<rt::Node>();
    rt::Node* layer = nullptr;
    EffectManager& effects = *EffectManager::shared();
    test::LogCapture log;
};

} // namespace

TEST_F(Effects, CallBackOnceAndLeave) {
    defineArt();
    expectEachToCallBackOnceAndLeave();
}

TEST_F(Effects, CallBackEvenWithoutTheirArt) {
    effects.playItem({}, EffectID::Crate);
    EXPECT_TRUE(log.faults.empty());
    expectEachToCallBackOnceAndLeave();
}

TEST_F(Effects, ThreeRowsSendSixRocketsOffTheScreen) {
    defineArt();
    effects.playItem({200, 300}, EffectID::ThreeRowRocket);
    test::runFor(0.6f);
    // The references keep the rockets alive after they leave the layer, so their last positions
    // can still be read.
    std::vector<rt::Ref<rt::Node>> rockets = layer->children();
    std::erase_if(rockets, [](rt::Node* node) { return node->name() != "rocket"; });
    test::runFor(1);

    std::set<std::tuple<long, long, float>> ends;
    for (rt::Node* rocket : rockets)
        ends.emplace(std::lround(rocket->position().x), std::lround(rocket->position().y), rocket->scale().x);
    // The rows lie 96 apart around y 300, giving 204, 300 and 396. Each sends one rocket to x 0
    // and one, mirrored, to x 684; the set would shrink if two ended alike.
    EXPECT_EQ(ends,
              (decltype(ends){
                  {0, 204, 1}, {0, 300, 1}, {0, 396, 1}, {684, 204, -1}, {684, 300, -1}, {684, 396, -1}}));
}

TEST_F(Effects, PraiseGrowsWithTheCascade) {
    defineArt();
    // The movement is the length less 2, at most 5: 3 gives 1, 6 gives 4 and 12 gives 5. A length
    // of 2 gets no words.
    for (const auto& [length, movement] : {std::pair{2, ""}, {3, "1"}, {6, "4"}, {12, "5"}}) {
        int count = length;
        bool done = false;
        parent->removeChildren();
        effects.showAutoMatchType(
            count, {}, [&] { done = true; }, parent);
        const auto* words = parent->find<rt::Armature>("AutoMacthType");
        EXPECT_EQ(words ? words->animation().movementName() : "", movement);
        // Without words the callback runs during the call; with them it is still due.
        EXPECT_EQ(done, !words);
        EXPECT_EQ(count, 0);
    }
}

TEST_F(Effects, MarkersPulseUntilTheyAreRemoved) {
    defineArt();
    // This marker's parent is emptied without telling the manager, and the next call has to show a
    // marker in the layer all the same.
    effects.playSelectEffect({}, {}, parent);
    parent->removeChildren();
    effects.playSelectEffect({10, 10});
    effects.unselectEffect();
    test::runFor(1);
    const auto* marker = layer->find<rt::Armature>("select");
    EXPECT_FALSE(marker->isVisible());

    effects.playSelectEffect({20, 20});
    const unsigned first = effects.addSelectEffect({1, 1});
    effects.removeSelectEffect(first);
    effects.addSelectEffect({2, 2});
    // A used id must not hit the marker added since, so two nodes remain: the select marker and
    // the second added one.
    effects.removeSelectEffect(first);
    test::runFor(2);
    EXPECT_TRUE(marker->isVisible() && marker->animation().isPlaying());
    EXPECT_EQ(layer->children().size(), 2u);
    effects.removeSelectAllEffect();
    EXPECT_EQ(layer->children().size(), 1u);
}

TEST_F(Effects, TheRainbowScalesItsParticlesToTheWindow) {
    const auto totals = [this] {
        std::vector<int> found;
        for (rt::Node* side : layer->children().at(0)->children())
            found.push_back(static_cast<rt::ParticleSystem*>(side)->settings().total);
        return found;
    };
    writeParticles("fish_fe_1", 100);
    writeParticles("fish_fe_2", 0);
    effects.rainbow(true);
    effects.rainbow(true);
    ASSERT_EQ(layer->children().size(), 1u);
    // The first four have a spread of 100, so their 10 particles grow with the side: 684 / 100 *
    // 10 gives 68 and 1024 / 100 * 10 gives 102. The other four have no spread to divide by and
    // keep their 10.
    EXPECT_EQ(totals(), (std::vector{68, 102, 68, 102, 10, 10, 10, 10}));
    effects.rainbow(false);
    EXPECT_TRUE(layer->children().empty());

    // A piece of side far too short to stretch asks for more than any count holds.
    writeParticles("fish_fe_2", 1e-30f);
    effects.rainbow(true);
    constexpr int most = std::numeric_limits<int>::max();
    // The count stops at the largest int, as converting a float beyond that to int is undefined.
    EXPECT_EQ(totals(), (std::vector{68, 102, 68, 102, most, most, most, most}));
}

TEST_F(Effects, LineFramesAreBuiltOnceForOutlinesOfEightSides) {
    writeParticles("lianxiao_3", 0);
    const auto row = [](float cells) {
        return OutlineEffect::Points{{0, 0}, {96 * cells, 0}, {96 * cells, 96}, {0, 96}, {0, 0}};
    };
    for (int i = 0; i < 2; ++i)
        effects.addOutline({row(2), row(3)}, OutlineEffect::Outline::LineFrame, 2, 5, parent);

    const auto& emitters = parent->children().at(0)->children();
    std::vector<rt::Vec2> places;
    for (rt::Node* emitter : emitters) places.push_back(emitter->position());
    // These are the middles of the four sides of the longer outline, 288 by 96. The repeated call
    // adds no emitters to them.
    EXPECT_EQ(places, (std::vector<rt::Vec2>{{144, 0}, {288, 48}, {144, 96}, {0, 48}}));
    effects.removeOutline(nullptr, OutlineEffect::Outline::LineFrame, true);
    EXPECT_TRUE(emitters.empty());
}

TEST_F(Effects, ACascadeDimsAllButTheBoardUntilItEnds) {
    test::defineArmature("autoMatchOutline", {"mild", "strong", "wild"});
    test::defineArmature("autoMatchcircle", {"pulse"});
    scene->addChild(rt::make<rt::ColorLayer>(rt::white), -1);
    GameManager::shared()->initByScene(scene);
    GridContainer* board = GridContainer::create();
    board->setSize({300, 200});
    board->setPosition({100, 100});
    for (rt::Node* child : GameManager::shared()->getLayer()->children())
        if (dynamic_cast<GameLayer*>(child)) child->addChild(board, 0, GameLayer::Board);

    // The second round shows that a cascade can start again after the first was removed.
    for (int cascade = 0; cascade < 2; ++cascade) {
        for (const auto& [length, look] : {std::pair{2, "mild"}, {3, "mild"}, {5, "strong"}, {9, "wild"}}) {
            effects.addAutoMatchEffect(length, 5, parent);
            EXPECT_EQ(parent->find<rt::Armature>("autoMatchOutline")->animation().movementName(), look);
        }
        test::runFor(0.5f);
        const test::Picture during = test::drawScene();
        // The board covers x 100 to 400 and y 100 to 300, so 395 lies just inside its right edge
        // and 405 just outside.
        EXPECT_EQ(during.at(395, 295), rt::white);
        EXPECT_PRED3(test::near, during.at(405, 295), rt::Color::fromHex(0x828282), 2);

        effects.removeAutoMatchEffect(parent);
        test::runFor(0.5f);
        EXPECT_EQ(test::drawScene().at(600, 800), rt::white);
    }
}
