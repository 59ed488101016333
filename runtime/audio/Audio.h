#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>

namespace rt {

class Mixer;

/// Plays one music track and many effects. Main thread only.
///
/// Until `open` succeeds it is silent but keeps the same books, except that no sound ever reaches its end.
/// A missing or malformed file is logged and plays nothing.
class Audio final {
public:
    enum class State { Stopped, Playing, Paused };
    /// Never 0 for an effect that was started.
    using EffectId = unsigned;

    static Audio& shared();

    /// For the host. False, with a log line, when there is no sound device.
    bool open();
    void close();

    void preloadMusic(const std::string& file);
    /// From its beginning, in place of the current track.
    void playMusic(const std::string& file, bool loop = true);
    void pauseMusic();
    /// Continues paused music; stopped music stays stopped.
    void resumeMusic();
    void stopMusic();
    /// Plays the latest track from its beginning.
    void rewindMusic();
    State musicState() const;
    bool isMusicPlaying() const { return musicState() == State::Playing; }
    /// The latest track, as it was named.
    const std::string& musicFile() const { return musicFile_; }

    void preloadEffect(const std::string& file);
    /// Stops it wherever it plays.
    void unloadEffect(const std::string& file);
    /// 0 on failure. When all voices are busy the oldest gives way.
    EffectId playEffect(const std::string& file);
    void pauseEffect(EffectId id);
    void resumeEffect(EffectId id);
    void stopEffect(EffectId id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    State effectState(EffectId id) const;
    /// The id of the latest effect, which is also how many were started, and the file of one that has a
    /// voice.
    EffectId lastEffect() const { return lastEffect_; }
    std::string effectFile(EffectId id) const;

private:
    static constexpr int voiceCount = 32;

    struct Voice {
        EffectId id = 0;
        std::string file;
        State state = State::Stopped;
    };

    Audio();
    ~Audio();

    bool isPlayable(const std::string& path);
    int voiceOf(EffectId id) const;
    int freeVoice() const;
    State stateOf(int voice) const;
    void changeVoice(int voice, State state);

    std::unique_ptr<Mixer> mixer_;   ///< Null without a device.
    std::set<std::string> playable_; ///< Full paths that have been checked.
    std::array<Voice, voiceCount> voices_;
    EffectId lastEffect_ = 0;
    std::string musicFile_;
    State musicState_ = State::Stopped;
    bool musicLoops_ = true;
};

} // namespace rt
