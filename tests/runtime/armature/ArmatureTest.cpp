#include "runtime/armature/Armature.h"

#include "runtime/armature/ArmatureCache.h"
#include "runtime/assets/Files.h"
#include "runtime/render/FrameCache.h"
#include "runtime/ui/Canvas.h"
#include "tests/support/Finger.h"
#include "tests/support/Pixels.h"

#include <gmock/gmock.h>

using namespace rt;
using namespace test;

namespace {

constexpr std::string_view crabFile = R"({"config_file_path": ["crab0.plist"], "armatures": [{"name": "crab",
  "bones": [{"name": "body", "x": 100, "y": 100, "displays": ["red", "green"]},
            {"name": "claw", "parent": "body", "z": -1, "x": 20, "displays": ["blue"]}],
  "movements": [
    {"name": "walk", "loop": true, "ease": "quadIn", "tracks": {
      "body": [{"frame": 0, "dx": 0, "event": "a"}, {"frame": 10, "dx": 100, "event": "c"}],
      "claw": [{"frame": 4, "event": "b"}]}},
    {"name": "still"},
    {"name": "turn", "tracks": {"body": [{"frame": 0, "display": 0, "rotation": 0},
                                         {"frame": 10, "display": 1, "rotation": 90}]}}]}]})";

class Crab : public testing::Test {
protected:
    Crab() {
        files::setSearchPaths({tempDir()});
        writeSheet("art/crab0", {{"red", 40, 40, red}, {"green", 40, 40, green}, {"blue", 40, 20, blue}});
        writeFile("art/crab.json", crabFile);
        ArmatureCache::shared().load("art/crab.json");
        crab = make<Armature>("crab");
        scene->addChild(crab);

        animation().onFrameEvent = [this](Bone&, const std::string& event, int, int) { story += event; };
        animation().onMovementEvent = [this](Armature&, MovementEvent event, const std::string&) {
            story += "<>|"[static_cast<int>(event)];
        };
    }

    ArmatureAnimation& animation() const { return crab->animation(); }
    float bodyX() const { return crab->bone("body")->localToWorld({0, 0}).x; }

    /// The events of the next frames: < is a start, > a completion, | the end of a loop.
    std::string during(int frames) {
        runFrames(frames);
        return std::exchange(story, {});
    }

    Node* scene = startScene();
    Weak<Armature> crab;
    std::string story;
};

} // namespace

TEST_F(Crab, ReportsEveryEventInOrderAtAnySpeedAlsoWhenHidden) {
    crab->setVisible(false);
    animation().play(0);
    EXPECT_EQ(during(0), "");
    EXPECT_EQ(during(9), "<ab");
    EXPECT_EQ(during(1), "c|a");

    animation().setSpeedScale(25);
    EXPECT_EQ(during(1), "bc|abc|ab");
    animation().play("walk", {.loop = Playback::once});
    EXPECT_EQ(during(5), "<abc>");

    animation().setSpeedScale(1);
    animation().play("still");
    EXPECT_EQ(during(1), "<>");
}

TEST_F(Crab, PlaybackSettingsShapeTheMotion) {
    const std::pair<Playback, float> afterFiveFrames[] = {
        {{}, 125},
        {{.blendFrames = 0, .frames = 0}, 125},
        {{.easing = Playback::linear}, 150},
        {{.frames = 20, .easing = Playback::linear}, 125},
        {{.blendFrames = 10}, 112.5f},
    };
    for (const auto& [playback, x] : afterFiveFrames) {
        animation().play(0, playback);
        runFrames(5);
        EXPECT_NEAR(bodyX(), x, 0.1);
    }

    story.clear();
    animation().goToFrame(8, false);
    EXPECT_EQ(during(20), "");
    EXPECT_NEAR(bodyX(), 164, 0.1);
    animation().resume();
    EXPECT_EQ(during(2), "c|a");
}

TEST_F(Crab, AReceiverMayReplayClearItselfOrRemoveTheArmature) {
    animation().setSpeedScale(100);
    animation().onFrameEvent = [this](Bone&, const std::string& event, int, int) {
        animation().onFrameEvent = nullptr;
        animation().play("still");
        story += event;
    };
    animation().play("walk");
    EXPECT_EQ(during(3), "<a<>");

    animation().onFrameEvent = [this](Bone&, const std::string& event, int, int) {
        crab->remove();
        story += event;
    };
    animation().play("walk");
    EXPECT_EQ(during(3), "<a");
    EXPECT_FALSE(crab);
}

TEST_F(Crab, PlaysAgainAfterAStayInAPool) {
    const Ref<Armature> pooled = crab.get();
    pooled->remove();
    animation().play("still");
    EXPECT_EQ(during(3), "");
    scene->addChild(pooled);
    EXPECT_EQ(during(1), "<>");
}

TEST_F(Crab, DrawsBonesByZWithTheirParentsPoseAlsoAfterItsFilesAreUnloaded) {
    ArmatureCache::shared().unload("art/crab.json");
    FrameCache::shared().clear();
    Picture picture = drawScene();
    EXPECT_EQ(picture.at(110, 100), red);
    EXPECT_EQ(picture.at(130, 100), blue);

    animation().play("turn");
    crab->setOpacity(128);
    runFrames(10);
    picture = drawScene();
    EXPECT_TRUE(near(picture.at(100, 110), {0, 128, 0}));
    EXPECT_TRUE(near(picture.at(100, 70), {0, 0, 128}));
    EXPECT_EQ(picture.at(130, 100), black);

    LogCapture log;
    EXPECT_FALSE(make<Armature>("crab")->animation().play(0));
    EXPECT_TRUE(log.contains("\"crab\""));
}

TEST_F(Crab, AnAddedBoneCarriesATouchableDisplayOnceItIsShown) {
    auto* button = make<ui::Widget>();
    button->setSize({20, 20});
    button->setTouchable(true);
    int taps = 0;
    button->onRelease = [&] { ++taps; };
    auto* canvas = make<ui::Canvas>();
    canvas->addChild(button);
    auto* sign = make<Bone>("sign");
    sign->setDisplay(0, canvas);
    sign->setIgnoresMovement(true);
    sign->setPosition({0, 50});
    crab->addBone(sign, "body");

    animation().play("walk", {.loop = Playback::once});
    runFrames(10);
    finger::tap({200, 150});
    EXPECT_EQ(taps, 0);
    sign->showDisplay(0);
    finger::tap({200, 150});
    EXPECT_EQ(taps, 1);
}

TEST(ArmatureFile, AMalformedOneIsNamedAndLoadsNothing) {
    const std::string_view cases[] = {
        "",
        "{}",
        crabFile.substr(0, 200),
        R"({"config_file_path": "a.plist", "armatures": [{"name": "crab"}]})",
        R"({"armatures": [{"name": "crab"}, {}]})",
        R"({"armatures": [{"name": "crab", "bones": [{"name": "a", "parent": "a"}]}]})",
        R"({"armatures": [{"name": "crab", "bones": [{"name": "a", "displays": [3]}]}]})",
        R"({"armatures": [{"name": "crab", "movements": [{"tracks": {"a": []}}]}]})",
        R"({"armatures": [{"name": "crab", "movements": [{"ease": "wobbly"}]}]})",
    };
    for (const std::string_view json : cases) {
        LogCapture log;
        EXPECT_FALSE(ArmatureCache::shared().parse(json, "bad.json")) << json;
        EXPECT_FALSE(ArmatureCache::shared().find("crab"));
        EXPECT_THAT(log.faults, testing::ElementsAre(testing::HasSubstr("bad.json")));
    }
}
