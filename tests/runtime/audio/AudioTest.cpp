#include "runtime/audio/Audio.h"

#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>

using enum rt::Audio::State;

namespace {

rt::Audio& audio = rt::Audio::shared();

std::string writeOgg(const std::string& name, float seconds) {
    const std::string raw =
        test::writeFile("silence.raw", std::string(2 * std::size_t(8000 * seconds), '\0'));
    const std::string path = test::tempDir() + name;
    EXPECT_EQ(std::system(("oggenc -Q -r -C 1 -R 8000 -o '" + path + "' '" + raw + "'").c_str()), 0);
    return path;
}

/// With a sound driver that plays to nobody, and with one that does not exist.
struct AudioTest : testing::TestWithParam<std::string> {
    AudioTest() {
        setenv("SDL_AUDIODRIVER", GetParam().c_str(), 1);
        EXPECT_EQ(audio.open(), GetParam() == "dummy");
    }
    ~AudioTest() override { audio.close(); }

    const std::string sound = writeOgg("long.ogg", 120);
};

} // namespace

TEST_P(AudioTest, ResumesOnlyPausedMusic) {
    audio.playMusic(sound);
    audio.pauseMusic();
    EXPECT_EQ(audio.musicState(), Paused);
    audio.resumeMusic();
    EXPECT_EQ(audio.musicState(), Playing);
    audio.stopMusic();
    audio.resumeMusic();
    EXPECT_EQ(audio.musicState(), Stopped);
    audio.rewindMusic();
    EXPECT_EQ(audio.musicState(), Playing);
}

TEST_P(AudioTest, ControlsEffectsByIdAndTogether) {
    const auto first = audio.playEffect(sound);
    const auto second = audio.playEffect(sound);
    const auto states = [&] { return std::pair(audio.effectState(first), audio.effectState(second)); };
    audio.pauseEffect(first);
    EXPECT_EQ(states(), std::pair(Paused, Playing));
    audio.stopEffect(second);
    audio.resumeAllEffects();
    EXPECT_EQ(states(), std::pair(Playing, Stopped));

    // The oldest gives way, and its id does not reach the voice's new sound.
    for (int i = 0; i < 40; ++i) ASSERT_NE(audio.playEffect(sound), 0u);
    EXPECT_EQ(states(), std::pair(Stopped, Stopped));
    audio.unloadEffect(sound);
    EXPECT_EQ(audio.effectState(audio.lastEffect()), Stopped);
}

TEST_P(AudioTest, ACutOrMissingFilePlaysNothing) {
    const std::string whole = test::readFile(sound);
    for (const std::string& file : {test::writeFile("cut.ogg", whole.substr(0, whole.size() - 1)),
                                    test::writeFile("cut.wav", "RIFFlongWAVE"), std::string("no.ogg")}) {
        test::LogCapture log;
        EXPECT_EQ(audio.playEffect(file), 0u);
        audio.playMusic(file);
        EXPECT_FALSE(audio.isMusicPlaying());
        EXPECT_TRUE(log.contains(file));
    }
}

INSTANTIATE_TEST_SUITE_P(Driver, AudioTest, testing::Values("dummy", "absent"),
                         [](const auto& info) { return info.param; });
