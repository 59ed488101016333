/*
 * Boots the game on its release package and asks the game's own loaders for what lies in it. The
 * first test walks the resource tree, picks a loader from each file's content and wants neither a
 * failed load nor a logged fault. The second plays sounds by name and looks at which files they
 * resolve to.
 */
#include "engine/util/SoundHelper.h"
#include "runtime/armature/ArmatureCache.h"
#include "runtime/assets/Files.h"
#include "runtime/audio/Audio.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/render/FrameCache.h"
#include "runtime/ui/LayoutReader.h"
#include "tests/support/Game.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(Pack, TheGameReadsEveryLayoutArmatureAndEmitterOfTheScrambledTree) {
    test::bootGame({.release = true});
    // A readable PNG signature here would mean that the tree is not scrambled, and the test would
    // prove nothing about reading one that is.
    ASSERT_FALSE(rt::files::read("sheets/common1.png")->starts_with("\x89PNG"));
    ASSERT_TRUE(rt::FrameCache::shared().find("graphResources/empty.png"));

    const test::LogCapture log;
    const fs::path root = rt::files::packageRoot() + "res";
    int read = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        // The loaders take names relative to `res`, whereas the iterator gives full paths.
        const std::string name = entry.path().lexically_relative(root).string();
        const std::string bytes = test::readFile(entry.path());
        // Layouts and armatures are known by their first JSON key, emitters by a key anywhere in
        // the text.
        if (bytes.starts_with(R"({"widgetTree")"))
            EXPECT_TRUE(rt::ui::readLayout(name)) << name;
        else if (bytes.starts_with(R"({"config_file_path")"))
            EXPECT_TRUE(rt::ArmatureCache::shared().load(name)) << name;
        else if (bytes.find("<key>maxParticles</key>") != bytes.npos)
            EXPECT_TRUE(rt::ParticleSystem::fromFile(name)) << name;
        else
            continue;
        // Files of no known kind have already left by `continue`, so without the check below a
        // tree of nothing else would pass.
        ++read;
    }
    EXPECT_GT(read, 0);
    EXPECT_THAT(log.faults, testing::IsEmpty());
}

TEST(Pack, SoundsAreRegisteredByName) {
    test::bootGame({.release = true});
    const rt::Audio& audio = rt::Audio::shared();
    SoundHelper* sounds = SoundHelper::getInstance();
    EXPECT_THAT(audio.musicFile(), testing::EndsWith("music/def.ogg"));
    EXPECT_THAT(audio.effectFile(sounds->playDefEffect()), testing::EndsWith("effects/b_click.ogg"));
    EXPECT_THAT(audio.effectFile(sounds->playEffect("tone7")), testing::EndsWith("effects/tone7.ogg"));
}

} // namespace
