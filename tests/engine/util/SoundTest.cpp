/*
 * Checks effects and music by asking the audio engine which files it plays. The fixture writes
 * tiny sound files and fills the configuration before GameSound::init() reads it, so a registered
 * name without a file is already logged when a test begins. The tests then switch sound on and
 * off, select music and draw the board's music by weight.
 */
#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/DataManager.h"
#include "engine/util/GameSound.h"
#include "engine/util/SoundHelper.h"
#include "runtime/assets/Files.h"
#include "runtime/audio/Audio.h"
#include "tests/support/Fixtures.h"

#include <gmock/gmock.h>

namespace {

class Sound : public testing::Test {
protected:
    void SetUp() override {
        test::startScene();
        rt::files::setPackageRoot(test::tempDir());
        rt::files::setWritableDir(test::tempDir() + "saves");
        // The length of 6 is given because the text holds a zero byte, which would otherwise end
        // it after four letters.
        const std::string emptyOgg = std::string("OggS\0\4", 6).append(21, '\0'); // One last page.
        for (const char* name : {"map", "grid", "reef", "click", "pop"})
            test::writeFile(rt::format("audio/%s.ogg", name), emptyOgg);

        // The ? is replaced by the file's name and $ext by its ending, so click becomes
        // audio/click.ogg.
        Config::edit("audio.music.path").set("audio/?.$ext");
        setList("audio.music.files", {"map", "grid", "reef"});
        Config::edit("audio.effect.path").set("audio/?.$ext");
        Config::edit("audio.effect.def").set("b_click");
        Config::edit("audio.effect.files.b_click").set("click");
        Config::edit("audio.effect.files.Burst").set("pop");
        Config::edit("audio.effect.files.Lost").set("lost");
        application.setDataManager(std::make_unique<DataManager>());
        GameSound::init();
    }

    static LuaVal& item(LuaVal& table, int index) {
        LuaVal key;
        key.set(index);
        return table.insert(key);
    }
    static void setList(const char* path, const std::vector<const char*>& names) {
        // Lua lists count from 1, hence i + 1.
        for (int i = 0; i < std::ssize(names); ++i) item(Config::edit(path), i + 1).set(names[i]);
    }

    // Declared as a member, the capture starts before SetUp() and so catches the warning logged
    // there.
    test::LogCapture log;
    Application application;
    SoundHelper& sounds = *SoundHelper::getInstance();
    rt::Audio& audio = rt::Audio::shared();
};

} // namespace

TEST_F(Sound, PlaysRegisteredEffectsWhileTheyAreOn) {
    EXPECT_TRUE(log.contains("preloadSound() file not found audio/lost.ogg"));
    EXPECT_EQ(sounds.playEffect("Lost"), 0u);
    EXPECT_EQ(audio.effectFile(sounds.playEffect()), "audio/click.ogg");

    sounds.playEffect("Burst", 0.3f);
    // With a delay of 0.3 seconds, the click is still the latest effect after 0.2, and the pop has
    // followed by 0.4.
    test::runFor(0.2f);
    EXPECT_EQ(audio.effectFile(audio.lastEffect()), "audio/click.ogg");
    test::runFor(0.2f);
    EXPECT_EQ(audio.effectFile(audio.lastEffect()), "audio/pop.ogg");

    GameSound::setEffectEnable(false);
    EXPECT_EQ(sounds.playEffect("Burst"), 0u);
    EXPECT_FALSE(application.getDataManager()->getPlayEffect());
}

TEST_F(Sound, RemembersTheSelectedMusic) {
    GameSound::setBGMEnable(false);
    sounds.playBGM("map");
    // An unknown name doesn't displace map, which was chosen while music was off and starts once
    // it is switched on.
    sounds.playBGM("unknown");
    EXPECT_FALSE(sounds.isBGMPlaying());
    GameSound::setBGMEnable(true);
    EXPECT_TRUE(sounds.isBGMPlaying());
    EXPECT_EQ(audio.musicFile(), "audio/map.ogg");

    sounds.stopBGM();
    sounds.playBGM("map");
    sounds.resumeBGM(false);
    EXPECT_FALSE(sounds.isBGMPlaying());
    sounds.resumeBGM(true);
    EXPECT_TRUE(sounds.isBGMPlaying());
}

TEST_F(Sound, DrawsTheBoardsMusicByRegion) {
    // Gathers the distinct files of 40 draws. If two files are equally likely, the chance that one
    // never turns up is far below one in a billion.
    const auto heardIn = [&](int mission) {
        std::set<std::string> files;
        for (int i = 0; i < 40; ++i) {
            GameSound::playGridBGM(mission);
            files.insert(audio.musicFile());
        }
        return files;
    };
    using testing::ElementsAre;
    EXPECT_THAT(heardIn(11), ElementsAre("audio/grid.ogg"));

    setList("audio.gridBGM.keys", {"map", "reef"});
    // Regions span ten missions. Missions 11 and 20 fall into the second, where the weight of 0
    // rules out map; 10 falls into the first, which has no weights, so either file may come.
    LuaVal& weights = item(Config::edit("audio.gridBGM.regions"), 2);
    item(weights, 1).set(0);
    item(weights, 2).set(5);
    EXPECT_THAT(heardIn(11), ElementsAre("audio/reef.ogg"));
    EXPECT_THAT(heardIn(20), ElementsAre("audio/reef.ogg"));
    EXPECT_THAT(heardIn(10), ElementsAre("audio/map.ogg", "audio/reef.ogg"));
}
