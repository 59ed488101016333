#include "runtime/particles/ParticleSystem.h"

#include "tests/support/Fixtures.h"
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {

/// Ten red squares a second that stand still for two seconds, but for the changes.
ParticleSystem* emitter(Node* parent, std::map<std::string, float> changes = {}) {
    changes.insert({{"maxParticles", 20},
                    {"duration", -1},
                    {"particleLifespan", 2},
                    {"startParticleSize", 10},
                    {"finishParticleSize", -1},
                    {"startColorRed", 1},
                    {"startColorAlpha", 1},
                    {"finishColorRed", 1},
                    {"finishColorAlpha", 1}});
    std::string plist = "<plist><dict><key>textureFileName</key><string>dot.png</string>";
    for (const auto& [key, value] : changes)
        plist += format("<key>%s</key><real>%g</real>", key.c_str(), value);
    test::writePng("sparks/dot.png", 4, 4);
    auto* system = ParticleSystem::fromFile(test::writeFile("sparks/a.plist", plist + "</dict></plist>"));
    system->setPosition({200, 200});
    parent->addChild(system);
    return system;
}

} // namespace

TEST(ParticleSystem, EmitsAtItsRateUpToItsTotalAndStopsAndRestarts) {
    ParticleSystem* system = emitter(test::startScene());
    test::runFor(1);
    EXPECT_NEAR(system->particleCount(), 10, 1);
    system->setTotalParticles(100);
    test::runFor(3);
    EXPECT_NEAR(system->particleCount(), 99, 1);

    system->stop();
    test::runFor(2.1f);
    EXPECT_EQ(system->particleCount(), 0);
    system->restart();
    test::runFor(0.5f);
    EXPECT_NEAR(system->particleCount(), 25, 1);
}

TEST(ParticleSystem, RemovesItselfAfterItsLastParticleEvenWithoutAFile) {
    Node* scene = test::startScene();
    const Weak burst = emitter(scene, {{"duration", 0.001f}, {"emissionRate", 7000}});
    test::LogCapture log;
    const Weak broken = ParticleSystem::fromFile(test::writeFile("cut.plist", "<plist><dict>"));
    EXPECT_TRUE(log.contains("cut.plist"));
    scene->addChild(broken);
    burst->setRemovesWhenFinished(true);
    broken->setRemovesWhenFinished(true);

    test::runFor(1.9f);
    EXPECT_FALSE(broken);
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->particleCount(), 7);
    test::runFor(0.3f);
    EXPECT_FALSE(burst);
}

TEST(ParticleSystem, FliesFallsGrowsAndChangesColourWithoutBeingDrawn) {
    emitter(test::startScene(), {{"maxParticles", 1},
                                 {"emissionRate", 1000},
                                 {"angle", 90},
                                 {"speed", 100},
                                 {"gravityx", 200},
                                 {"finishParticleSize", 50},
                                 {"finishColorBlue", 1}});
    test::runFrames(61);
    const test::Picture picture = test::drawScene();
    EXPECT_LT(distance(picture.litBounds().centre(), {300, 300}), 4);
    EXPECT_NEAR(picture.litBounds().width, 30, 1);
    EXPECT_TRUE(test::near(picture.at(300, 300), {255, 0, 128}, 4));
}

TEST(ParticleSystem, SpreadsAlongItsOwnAxes) {
    emitter(test::startScene(), {{"maxParticles", 400}, {"sourcePositionVariancex", 100}})->setRotation(90);
    test::runFor(1);
    const Rect lit = test::drawScene().litBounds();
    EXPECT_NEAR(lit.width, 10, 1);
    EXPECT_NEAR(lit.y, 95, 5);
    EXPECT_NEAR(lit.maxY(), 305, 5);
}

TEST(ParticleSystem, ThePositionTypeSaysWhatParticlesFollow) {
    using enum ParticleSystem::PositionType;
    for (const auto& [type, expected] :
         {std::pair{Free, Vec2{400, 400}}, {Relative, {450, 400}}, {Grouped, {450, 460}}}) {
        Node* scene = test::startScene();
        auto* parent = make<Node>();
        parent->setScale(2);
        scene->addChild(parent);
        ParticleSystem* system = emitter(parent);
        system->setPositionType(type);
        test::runFor(0.5f);
        parent->setX(50);
        system->setY(230);
        EXPECT_EQ(test::drawScene().litBounds().centre(), expected) << static_cast<int>(type);
    }
}
