/*
 * Checks how the loaders derived from AsyncNode gather the textures that a file needs, load them
 * over several frames and then hand a node to their callbacks. The fixture's record callback keeps
 * the nodes in built, whose size tells how often a callback ran. Tests therefore start a loader,
 * run the clock and count, and where nothing has to be loaded they count at once.
 */
#include "engine/load/AsyncNodeArmature.h"
#include "engine/load/AsyncNodeLayoutUI.h"
#include "runtime/assets/Files.h"
#include "runtime/render/TextureCache.h"
#include "runtime/scene/Node.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Pixels.h"

#include <gmock/gmock.h>

namespace {

using Status = AsyncNodeLoadStatus;
using testing::ElementsAre;

class Preloading : public testing::Test {
protected:
    void SetUp() override {
        test::startScene();
        rt::files::setPackageRoot(test::tempDir());
        test::writeSheet("ui/sheet", {{"ok.png", 8, 8, test::red}});
        test::writePng("back.png", 8, 8);
    }

    AsyncNode::Callback record = [this](rt::Node* node, AsyncNode*) { built.emplace_back(node); };
    std::vector<rt::Ref<rt::Node>> built;
    test::LogCapture log;
};

} // namespace

TEST_F(Preloading, BuildsALayoutOnceItsTexturesAreCached) {
    test::writeFile("map.json", R"({"widgetTree": {"children": [
        {"type": "Image", "options": {"name": "back", "fileNameData": {"path": "back.png", "plistFile": ""}},
         "children": [{"type": "Image", "options": {"fileNameData": {"path": "ok.png", "plistFile": "ui/sheet.plist"}}}]},
        {"type": "Image", "options": {"fileNameData": {"path": "ok.png", "plistFile": "ui/sheet.plist"}}}]}})");
    const rt::Weak loader = AsyncNodeLayoutUI::loadFromFile("map.json", record);
    EXPECT_EQ(loader->getStatus(), Status::Loading);
    // Two widgets take their picture from ui/sheet.plist, yet its texture is listed once, and
    // under the name of the image instead of the plist.
    EXPECT_THAT(loader->getImages(), ElementsAre("back.png", "ui/sheet.png"));
    test::runFor(0.5f);
    ASSERT_EQ(built.size(), 1u);
    EXPECT_TRUE(built[0]->find("back"));
    EXPECT_FALSE(loader);

    // The textures are cached by now, so the callback runs inside loadFromFile() and built grows
    // without a frame being run.
    EXPECT_EQ(AsyncNodeLayoutUI::loadFromFile("map.json", record)->getStatus(), Status::Loaded);
    EXPECT_EQ(built.size(), 2u);
}

TEST_F(Preloading, CollectsTheSheetsOfSeveralArmatures) {
    test::writeSheet("crab0", {{"claw.png", 8, 8, test::red}});
    const rt::Ref loader = AsyncNodeArmature::create();
    // A sheet is looked up beside the file that names it: "sheet.plist" in ui/sign.json leads to
    // ui/sheet.png. Parsing one file after another adds to the same loader's images.
    for (const auto& [file, sheet] :
         {std::pair{"ui/sign.json", "sheet.plist"}, {"crab.json", "crab0.plist"}}) {
        test::writeFile(file, rt::format(R"({"config_file_path": ["%s"]})", sheet));
        loader->setPath(file);
        loader->parse();
    }
    loader->addImage("absent.png");
    loader->addCallback(record);
    loader->loadStart();
    test::runFor(0.5f);
    EXPECT_EQ(built.size(), 1u);
    EXPECT_TRUE(log.contains("not found: absent.png"));

    auto& textures = rt::TextureCache::shared();
    EXPECT_TRUE(textures.find("crab0.png") && textures.find("ui/sheet.png"));
    loader->releaseImages();
    EXPECT_FALSE(textures.find("crab0.png") || textures.find("ui/sheet.png"));
}

TEST_F(Preloading, SkipsOnlyTexturesWithPixelsAndLetsGoOfEachTargetAfterItsCall) {
    auto& textures = rt::TextureCache::shared();
    const auto cache = [&](const char* file, rt::Size size) {
        textures.add(file, rt::make<rt::Texture>(size, [] { return rt::Image(); }));
    };
    cache("empty.png", {0, 0});
    cache("line.png", {8, 0});
    cache("dot.png", {1, 1});
    const rt::Ref loader = AsyncNode::create("back.png");
    for (const char* file : {"empty.png", "line.png", "dot.png"}) loader->addImage(file);
    // dot.png is left out because its cached texture has pixels. A size of 8 by 0 counts as empty,
    // so line.png is loaded again.
    EXPECT_THAT(loader->getImages(), ElementsAre("back.png", "empty.png", "line.png"));

    rt::Weak<rt::Object> first = rt::make<rt::Object>();
    bool firstGoneInTime = false;
    loader->addCallback(first, record);
    // Runs after the first callback and finds that target already released. The flag starts as
    // false, so the test also fails if this callback is not called.
    loader->addCallback(rt::make<rt::Object>(), [&](rt::Node*, AsyncNode*) { firstGoneInTime = !first; });
    loader->loadStart();
    test::runFor(0.5f);
    EXPECT_EQ(built.size(), 1u);
    EXPECT_TRUE(firstGoneInTime);
}

TEST_F(Preloading, RetriesAnImageForAWhileButNotForever) {
    test::writeFile("late.png", "not yet");
    AsyncNode::loadFromFile("late.png", record);
    test::runFor(1);
    EXPECT_TRUE(built.empty());
    // The size differs from the other 8 by 8 pictures, so the bounds below prove that the mended
    // file was read by a retry.
    test::writePng("late.png", 12, 8);
    test::runFor(0.3f);
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0]->bounds(), rt::Rect(0, 0, 12, 8));

    test::writeFile("broken.png", "never");
    AsyncNode::loadFromFile("broken.png", record);
    // After 4 seconds the loader is still trying. It gives up within the next 2, and even then it
    // calls back, so whoever waits is not left hanging.
    test::runFor(4);
    EXPECT_EQ(built.size(), 1u);
    test::runFor(2);
    EXPECT_EQ(built.size(), 2u);
    EXPECT_TRUE(log.contains("broken.png would not load"));
}

TEST_F(Preloading, CopesWithMissingAndBrokenLayouts) {
    EXPECT_EQ(AsyncNodeLayoutUI::loadFromFile("absent.json", record)->getStatus(), Status::FileNotFound);
    test::runFor(0.5f);
    EXPECT_TRUE(built.empty());

    test::writeFile("broken.json", "{");
    // A layout that cannot be parsed calls back at once with a node that has no children, whereas
    // the absent file above brings no callback.
    AsyncNodeLayoutUI::loadFromFile("broken.json", record);
    ASSERT_EQ(built.size(), 1u);
    EXPECT_TRUE(built[0]->children().empty());
}
