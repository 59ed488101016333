/*
 * Checks that LoadModel works through a manifest of resources and ends with one "done" whatever
 * the manifest holds, and that RscManifest records loaded resources in the same format. load()
 * saves a manifest under the name "group", runs the loader and returns its callbacks as text, so a
 * whole run can be compared with one string.
 */
#include "engine/load/LoadModel.h"

#include "engine/load/RscManifest.h"
#include "runtime/armature/ArmatureCache.h"
#include "runtime/assets/Files.h"
#include "runtime/render/TextureCache.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

namespace {

class Manifests : public testing::Test {
protected:
    void SetUp() override {
        test::startScene();
        rt::files::setPackageRoot(test::tempDir());
        rt::files::setSearchPaths({"res"});
        test::writeFile("res/crab.json", R"({"config_file_path": [], "armatures": []})");
        for (const char* name : {"a.png", "b.png"}) rt::Image(2, 2).savePng(test::tempDir() + "res/" + name);
        test::writeFile("res/damaged.png", "no image");
    }

    /// What the callbacks were told, in order.
    static std::string load(const std::string& manifest) {
        test::writeFile("res/rscManifest/group.rsc.json", manifest);
        std::string story;
        // Held weakly to see that the loader frees itself. It must be gone before load() returns,
        // because its callbacks refer to the local story.
        const rt::Weak loader = LoadModel::create();
        loader->loadByName(
            0.1f, "group", [&](int percent) { story += std::to_string(percent) + " "; },
            [&] { story += "done"; });
        test::runFor(1);
        EXPECT_FALSE(loader);
        return story;
    }

    test::LogCapture log;
};

TEST_F(Manifests, ALoadEndsOnceWhateverTheManifestHolds) {
    // gone.png is logged and not counted, while damaged.png exists and counts although it cannot
    // be read. That leaves three images and one armature, so each step adds 100 / 4 = 25 percent.
    EXPECT_EQ(
        load(
            R"({"group": {"image": ["a.png", "gone.png", "damaged.png", "b.png"], "armature": ["crab.json"]}})"),
        "25 50 75 100 done");
    EXPECT_TRUE(rt::TextureCache::shared().find("b.png"));
    EXPECT_TRUE(rt::ArmatureCache::shared().isLoaded("crab.json"));
    EXPECT_TRUE(log.contains("LoadModel : load gone.png file not exist"));

    for (const char* manifest :
         {R"({"group": {"image": ["gone.png"], "plist": ["gone.plist"]}})", R"({"group": 3})", "{", ""})
        EXPECT_EQ(load(manifest), "done") << manifest;
}

TEST_F(Manifests, TheRecorderWritesWhatALoaderCanRead) {
    RscManifest& recorder = *RscManifest::shareRscManifest();
    EXPECT_FALSE(recorder.startRscModule("group"));

    recorder.enabled = true;
    recorder.startRscModule("group");
    rt::TextureCache::shared().load("a.png");
    // The folder and the backslash are dropped, and a.png is listed once. The armature gets into
    // the manifest without a call to the recorder here.
    recorder.addRscManifestImage("art\\a.png");
    rt::ArmatureCache::shared().load("crab.json");
    // Emptied first, so the text read back can only come from endRscModule().
    const std::string path = test::writeFile("res/rscManifest/group.rsc.json", "");
    ASSERT_TRUE(recorder.endRscModule("group"));
    EXPECT_EQ(test::readFile(path), R"({"group":{"image":["a.png"],"armature":["crab.json"]}})");
    EXPECT_FALSE(recorder.endRscModule("group"));
}

} // namespace
