#include "runtime/assets/Files.h"
#include "runtime/render/FrameCache.h"
#include "runtime/render/PendingPixels.h"
#include "runtime/render/TextureCache.h"
#include "runtime/scene/Director.h"
#include "runtime/scene/Sprite.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <thread>

using namespace rt;

namespace {

TextureCache& textures = TextureCache::shared();
FrameCache& frames = FrameCache::shared();

} // namespace

TEST(TextureCache, AnswersEachBackgroundLoadOnceAndLater) {
    test::startScene();
    const std::string fresh = test::writePng("fresh.png", 4, 4);
    const std::string cached = test::writePng("cached.png", 4, 4);
    Texture* before = textures.load(cached);

    test::LogCapture log;
    std::vector<Texture*> answers;
    for (const std::string& file :
         {fresh, fresh, cached, test::writeFile("junk.png", "junk"), std::string("none")})
        textures.loadAsync(file, [&](Texture* texture) { answers.push_back(texture); });
    EXPECT_TRUE(answers.empty());
    test::runFrames(3);

    Texture* loaded = textures.find(fresh);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(answers, (std::vector<Texture*>{loaded, loaded, before, nullptr, nullptr}));
}

TEST(TextureCache, DecodesAheadInRealTime) {
    test::openContext();
    const Ref<Node> scene = make<Node>();
    Director::shared().runScene(scene);
    textures.loadAsync(test::writePng("a.png", 40, 40, test::red, 128),
                       [&](Texture* texture) { scene->addChild(Sprite::fromTexture(texture)); });
    do {
        std::this_thread::yield();
        Director::shared().step(0);
    } while (scene->children().empty());
    EXPECT_TRUE(test::near(test::drawScene().at(5, 5), {128, 0, 0}));
}

TEST(TextureCache, KeepsNoPixelsFromABackgroundLoadThatEndsWithoutAContext) {
    // The game went to the background while it loaded, say.
    test::openContext();
    const Ref<Node> scene = make<Node>();
    Director::shared().runScene(scene);
    Ref<Texture> loaded;
    textures.loadAsync(test::writePng("behind.png", 20, 20, test::red),
                       [&](Texture* texture) { loaded = texture; });
    gpu::contextLost();
    for (int frame = 0; frame < 100 && !loaded; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Director::shared().step(0);
    }
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->hasPendingPixels());

    test::loseContext();
    Sprite* sprite = Sprite::fromTexture(loaded);
    sprite->setPosition({20, 20});
    scene->addChild(sprite);
    EXPECT_EQ(test::drawScene().at(20, 20), test::red);
}

TEST(TextureCache, RestoresShippedAndDownloadedPicturesAfterALostContext) {
    // The package's own file is read again; a download keeps its bytes, since it may be gone by then.
    files::setPackageRoot(test::tempDir() + "pack");
    files::setWritableDir(test::tempDir() + "data");
    const std::string shipped = test::writePng("pack/shipped.png", 20, 20, test::red);
    const std::string downloaded = test::writePng("data/photo.png", 20, 20, test::green);
    test::openContext();
    const Ref<Node> scene = make<Node>();
    Director::shared().runScene(scene);
    for (const auto& [file, x] : {std::pair(shipped, 20.f), std::pair(downloaded, 60.f)}) {
        Sprite* sprite = Sprite::fromTexture(textures.load(file));
        sprite->setPosition({x, 20});
        scene->addChild(sprite);
    }
    Director::shared().step(0);
    const auto shows = [] {
        const test::Picture picture = test::drawScene();
        return std::pair(picture.at(20, 20), picture.at(60, 20));
    };
    EXPECT_EQ(shows(), std::pair(test::red, test::green));

    std::filesystem::remove(downloaded);
    test::loseContext();
    EXPECT_EQ(shows(), std::pair(test::red, test::green));
}

TEST(TextureCache, DecodesAheadForAScreenThatIsBeingBuilt) {
    test::openContext();
    const Ref<Node> scene = make<Node>();
    Director::shared().runScene(scene);
    textures.setDecodesAhead(true);
    const Ref<Texture> drawn = textures.load(test::writePng("drawn.png", 20, 20, test::red, 128));
    const Ref<Texture> hidden = textures.load(test::writePng("hidden.png", 20, 20, test::green));
    textures.setDecodesAhead(false);
    const Ref<Texture> lazy = textures.load(test::writePng("lazy.png", 20, 20, test::blue));
    EXPECT_TRUE(drawn->hasPendingPixels() && hidden->hasPendingPixels());
    EXPECT_FALSE(lazy->hasPendingPixels());

    // The first draw waits for the pixels, premultiplied, and takes them.
    Sprite* sprite = Sprite::fromTexture(drawn);
    sprite->setPosition({20, 20});
    scene->addChild(sprite);
    Director::shared().step(0);
    EXPECT_TRUE(test::near(test::drawScene().at(20, 20), {128, 0, 0}));
    EXPECT_FALSE(drawn->hasPendingPixels());

    // Pixels that no draw takes are let go soon, and made again when they are needed.
    for (int frame = 0; frame < 100 && hidden->hasPendingPixels(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Director::shared().step(0.1f);
    }
    EXPECT_FALSE(hidden->hasPendingPixels());
    sprite->setTexture(hidden);
    EXPECT_EQ(test::drawScene().at(20, 20), test::green);
}

TEST(TextureCache, LetsGoOfAPictureThatIsDroppedBeforeItIsDecoded) {
    test::openContext();
    textures.setDecodesAhead(true);
    const std::string file = test::writePng("dropped.png", 20, 20, test::red);
    const Weak<Texture> texture = textures.load(file);
    textures.setDecodesAhead(false);
    ASSERT_TRUE(texture && texture->hasPendingPixels());

    // Nothing draws it: the decoding must not keep it, nor the pixels it holds.
    textures.remove(file);
    Object::endFrame();
    EXPECT_EQ(texture.get(), nullptr);
    for (int frame = 0; frame < 20; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Director::shared().step(0);
    }
}

TEST(PendingPixels, AreMadeOnceByWhoeverComesFirst) {
    for (const bool workerFirst : {true, false}) {
        std::atomic<int> made = 0;
        std::thread::id maker;
        PendingPixels pixels([&] {
            ++made;
            maker = std::this_thread::get_id();
            return Image(3, 2);
        });
        std::thread worker;
        if (workerFirst) {
            worker = std::thread([&] { pixels.make(); });
            worker.join();
        }
        EXPECT_EQ(pixels.take().width, 3);
        if (!workerFirst) std::thread([&] { pixels.make(); }).join();
        EXPECT_EQ(made, 1);
        EXPECT_EQ(maker == std::this_thread::get_id(), !workerFirst);
    }
}

TEST(PendingPixels, AreLeftToTheUploadWhenAWorkerFailsToMakeThem) {
    // A picture too big for the memory left, say: the upload must neither hang nor lose its pixels.
    auto pixels = std::make_shared<PendingPixels>([failures = 1]() mutable {
        if (failures-- > 0) throw std::bad_alloc();
        return Image(3, 2);
    });
    std::thread([pixels] { pixels->make(); }).join();

    // On a thread of its own, so that a hang fails the test rather than stopping the run.
    auto width = std::make_shared<std::promise<int>>();
    std::future<int> taken = width->get_future();
    std::thread([pixels, width] { width->set_value(pixels->take().width); }).detach();
    ASSERT_EQ(taken.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(taken.get(), 3);
}

TEST(Caches, PurgingLeavesLiveSpritesWholeAndAnUpdateWins) {
    files::setSearchPaths({test::tempDir() + "update", test::tempDir() + "res"});
    test::writeSheet("res/gems", {{"gem", 40, 40, test::red}});
    ASSERT_TRUE(frames.addSheet("gems.plist"));
    Node* scene = test::startScene();
    scene->addChild(Sprite::named("gem"));

    test::writeSheet("update/gems", {{"gem", 20, 20, test::green}});
    ASSERT_TRUE(frames.addSheet("gems.plist"));
    scene->addChild(Sprite::named("gem"));
    frames.removeSheet("gems.plist");
    EXPECT_FALSE(frames.find("gem"));
    textures.clear();
    std::filesystem::remove_all(test::tempDir() + "res");
    test::runFrames(1);

    const test::Picture picture = test::drawScene();
    EXPECT_EQ(picture.at(15, 15), test::red);
    EXPECT_EQ(picture.at(5, 5), test::green);
}

TEST(FrameCache, RemovesBySheetAndLoadsAgain) {
    const std::string first = test::writeSheet("first", {{"own", 2, 2}, {"shared", 3, 3}});
    const std::string second = test::writeSheet("second", {{"shared", 5, 5}});
    frames.addSheet(first);
    frames.addSheet(second);
    EXPECT_EQ(frames.find("shared")->size(), Size(5, 5));
    frames.removeSheet(second);
    EXPECT_EQ(frames.find("shared")->size(), Size(3, 3));
    frames.removeSheet(first);
    EXPECT_FALSE(frames.find("own"));
    frames.addSheet(first);
    frames.remove("own");
    frames.addSheet(first);
    EXPECT_TRUE(frames.find("own"));
}

TEST(FrameCache, WhatIsMissingOrMalformedIsLoggedAndShowsNothing) {
    const std::string whole = test::readFile(test::writeSheet("sheet", {{"gem", 2, 2}}));
    test::LogCapture log;
    EXPECT_FALSE(frames.addSheet(test::writeFile("cut.plist", whole.substr(0, whole.size() / 2))));
    EXPECT_TRUE(log.contains("cut.plist"));
    EXPECT_FALSE(frames.addSheet(test::writeFile("elsewhere/sheet.plist", whole)));
    EXPECT_TRUE(log.contains("elsewhere/sheet.png"));

    test::startScene()->addChild(Sprite::fromFrameName("gem"));
    EXPECT_TRUE(log.contains("frame: gem"));
    EXPECT_EQ(test::drawScene().drawCalls, 0);
}
