/*
 * Follows a friend's photo from a local server through the cache into sprites, image widgets and
 * bones, and judges the result by its pixels. initWithId() starts the load, the frames run next
 * deliver it, and a photo already cached is shown at once. The fixture registers plain coloured
 * images under the names the game uses, so a colour tells which image is visible. The request
 * count and the cache directory show whether a download took place and left a file.
 */
#include "Config.h"
#include "desktop/servers/LoopbackServers.h"
#include "engine/social/Social.h"
#include "engine/util/FriendPicCache.h"
#include "engine/util/ImageUtil.h"
#include "runtime/armature/Bone.h"
#include "runtime/assets/Files.h"
#include "runtime/render/FrameCache.h"
#include "runtime/scene/Sprite.h"
#include "runtime/ui/Image.h"
#include "tests/support/Pixels.h"
#include "tests/support/StandInArt.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using Servers = desktop::LoopbackServers;

/// The default photo is blue and the friend's green. The frame is 120 wide, and clear but for a red dot.
class Photo : public testing::Test {
protected:
    static constexpr rt::Vec2 centre{200, 200};

    void SetUp() override {
        rt::files::setPackageRoot(test::tempDir());
        test::writeArmature("load/loading3.ExportJson", "loading3", {"wait"});
        // At 32 by 50 the photo is neither square nor as large as the frame, so the disc checks
        // also show that it is scaled to fill the circle.
        test::writePng("photos/1.png", 32, 50, test::green);
        addFrame("photoDefault", 60, [](int, int) { return test::Texel{test::blue}; });
        addFrame("photoClipper", 60, [](int x, int y) {
            return test::Texel{rt::white, std::hypot(x - 29.5, y - 29.5) < 30 ? 255 : 0};
        });
        addFrame("photoFrame", 120, [](int x, int y) {
            return test::Texel{test::red, std::hypot(x - 90, y - 60) < 4 ? 255 : 0};
        });
        std::filesystem::create_directories(cacheDir);
        Config::shared()->settings["path_tmp"] = cacheDir;
        addFriend("ann", servers.url() + "/photos/1.png");
    }

    static void addFrame(const std::string& name, int side,
                         const std::function<test::Texel(int, int)>& paint) {
        rt::FrameCache::shared().add(
            "graphResources/" + name + ".png",
            rt::FrameCache::wholeFile(test::writePng(name + ".png", side, side, paint)));
    }

    static void addFriend(const std::string& id, const std::string& photo) {
        auto& friends = const_cast<Social::Users&>(Social::shared()->getFriends());
        friends.emplace_back().set("id", id).set("photo", photo);
    }

    // Returns the photo that addRoundPhotoToFrame() has put behind a new frame. Clearing the scene
    // first takes the previous frame out of the picture.
    rt::Sprite* showFramedDefault() {
        scene->removeChildren();
        auto* frame = rt::make<rt::ui::Image>("graphResources/photoFrame.png");
        frame->setPosition(centre);
        scene->addChild(frame);
        auto* photo = rt::Sprite::fromFrameName("graphResources/photoDefault.png");
        ImageUtil::addRoundPhotoToFrame(frame, photo);
        return photo;
    }

    // Samples are fractions of the radius: (0.6, -0.6) lies 0.85 from the centre, inside the disc,
    // and (0.8, 0.8) lies 1.13 away, outside. The dot is 30 right of the centre in the 120 wide
    // frame, so red at half the radius shows that the frame is on top and scaled along with the
    // photo.
    static void expectDisc(rt::Color color, float radius) {
        const test::Picture picture = test::drawScene();
        const auto at = [&](float x, float y) { return picture.at(centre + rt::Vec2{x, y} * radius); };
        EXPECT_EQ(at(-0.9f, 0), color);
        EXPECT_EQ(at(0, 0.9f), color);
        EXPECT_EQ(at(0.6f, -0.6f), color);
        EXPECT_EQ(at(0.8f, 0.8f), rt::black);
        EXPECT_EQ(at(0.5f, 0), test::red);
    }

    std::size_t downloads() const { return servers.requests(Servers::Endpoint::Photo).size(); }

    // Members are built in this order before SetUp() runs, so the cache path and the server's
    // address are ready when it needs them.
    rt::Node* scene = test::startScene();
    const std::string cacheDir = test::tempDir() + "cache/";
    Servers servers{test::tempDir() + "accounts", test::tempDir()};
    FriendPicCache& photos = *FriendPicCache::shared();
};

} // namespace

TEST_F(Photo, ArrivesRoundBehindItsFrameAndIsCached) {
    rt::Sprite* photo = showFramedDefault();
    photos.initWithId("ann", photo);
    EXPECT_EQ(photo->children().size(), 1u);
    expectDisc(test::blue, 60);
    test::runFrames(2);
    EXPECT_TRUE(photo->children().empty());
    expectDisc(test::green, 60);

    photos.initWithId("ann", showFramedDefault());
    // No frame has run since initWithId(), so this photo comes straight from the cache; the single
    // request counted below confirms it.
    expectDisc(test::green, 60);
    test::runFrames(2);
    EXPECT_EQ(downloads(), 1u);
}

TEST_F(Photo, StaysTheDefaultAfterABadDownload) {
    for (const auto behaviour :
         {Servers::Behaviour::Fail, Servers::Behaviour::Garbage, Servers::Behaviour::Cut}) {
        servers.setBehaviour(Servers::Endpoint::Photo, behaviour);
        const rt::Weak photo = showFramedDefault();
        photos.initWithId("ann", photo.get());
        test::runFrames(2);
        expectDisc(test::blue, 60);
        EXPECT_TRUE(photo->children().empty());
        // Even the cut download must leave no file, or a later call would take it for the photo.
        // The three requests counted at the end show that a failure isn't remembered.
        EXPECT_TRUE(std::filesystem::is_empty(cacheDir));
        scene->removeChildren();
        test::runFrames(1);
        // Once the scene is cleared, nothing left over from the failed download may keep the photo
        // alive.
        EXPECT_FALSE(photo);
    }
    EXPECT_EQ(downloads(), 3u);
}

TEST_F(Photo, SurvivesAFailedRefresh) {
    std::vector<std::string> paths;
    const auto fetch = [&] {
        PicCache::shared()->getPicFromInternet("ann",
                                               [&](const std::string& path) { paths.push_back(path); });
        test::runFrames(2);
    };
    fetch();
    servers.setBehaviour(Servers::Endpoint::Photo, Servers::Behaviour::Fail);
    fetch();
    // Two fetches give three answers: the path twice, then an empty one for the failed download.
    // at(0) throws if no answer came at all.
    ASSERT_THAT(paths, testing::ElementsAre(testing::EndsWith("-photos-1.png"), paths.at(0), ""));
    // The file is named after its address, with colons and slashes turned into dashes, so ://
    // becomes three of them.
    EXPECT_THAT(paths[0], testing::StartsWith(cacheDir + "http---127.0.0.1-"));
    EXPECT_EQ(test::readFile(paths[0]), test::readFile(test::tempDir() + "photos/1.png"));
}

TEST_F(Photo, ComesOnlyFromTheWeb) {
    addFriend("eve", "mail.json");
    // This file does exist, so it is refused for the kind of its address alone.
    addFriend("joe", "file://" + test::tempDir() + "photos/1.png");
    for (const char* id : {"eve", "joe", "nobody"}) {
        photos.initWithId(id, showFramedDefault());
        PicCache::shared()->getPicFromInternet(id, [](const std::string& path) { EXPECT_EQ(path, ""); });
        test::runFrames(2);
        expectDisc(test::blue, 60);
    }
    EXPECT_TRUE(std::filesystem::is_empty(cacheDir));
}

TEST_F(Photo, FillsAnImageWidgetOnlyWhileWanted) {
    for (const bool wanted : {false, true}) {
        // A cached photo would be shown without a download, so each round starts by removing it.
        std::filesystem::remove(PicCache::shared()->cachedPath("ann"));
        const rt::Weak view = rt::make<rt::ui::Image>("graphResources/photoDefault.png");
        view->setPosition(centre);
        scene->addChild(view);
        photos.initWithId("ann", view.get(), [&](rt::Sprite*) { return wanted; });
        test::runFrames(2);

        const test::Picture picture = test::drawScene();
        EXPECT_EQ(picture.at(centre), wanted ? test::green : test::blue);
        EXPECT_EQ(picture.litBounds(), rt::Rect(170, 170, 60, 60));
        view->remove();
        test::runFrames(1);
        EXPECT_FALSE(view);
    }
}

TEST_F(Photo, TakesTheSizeOfABonesDisplay) {
    rt::ArmatureCache::shared().parse(R"({"armatures": [{"name": "card", "movements": [], "bones": [
        {"name": "face", "x": 200, "y": 200, "displays": ["graphResources/photoDefault.png"]}]}]})",
                                      "card");
    auto* card = rt::make<rt::Armature>("card");
    scene->addChild(card);
    photos.initWithId("ann", ImageUtil::initBonePic(card->bone("face")));
    test::runFrames(2);
    // The bone's display is 60 wide, so the 120 wide frame is halved and its dot moves from 30 to
    // 15 beside the centre.
    expectDisc(test::green, 30);

    scene->removeChildren();
    scene->addChild(card = rt::make<rt::Armature>("card"));
    // Given the bone itself, the photo replaces the plain display at the same 60 by 60. It is
    // cached by now, so no frame needs to run.
    photos.initWithId("ann", card->bone("face"));
    const test::Picture picture = test::drawScene();
    EXPECT_EQ(picture.at(centre), test::green);
    EXPECT_EQ(picture.litBounds(), rt::Rect(170, 170, 60, 60));
}

TEST_F(Photo, ReachesABoneAfterADownloadAndLetsGoOfOneThatHasLeft) {
    rt::ArmatureCache::shared().parse(R"({"armatures": [{"name": "card", "movements": [], "bones": [
        {"name": "face", "x": 200, "y": 200, "displays": ["graphResources/photoDefault.png"]}]}]})",
                                      "card");
    for (const bool stays : {true, false}) {
        std::filesystem::remove(PicCache::shared()->cachedPath("ann"));
        auto* card = rt::make<rt::Armature>("card");
        const rt::Weak face = card->bone("face");
        if (stays) scene->addChild(card);
        photos.initWithId("ann", face.get());
        test::runFrames(3);
        // A card that never joined the scene is released before the photo can reach its bone, and
        // the load must cope with that.
        EXPECT_EQ(bool(face), stays);
        // In the second round the green comes from the first card, which is still in the scene.
        EXPECT_EQ(test::drawScene().at(centre), test::green);
        if (face) {
            EXPECT_EQ(face->children().size(), 1u) << "the spinner has gone";
        }
    }
}
