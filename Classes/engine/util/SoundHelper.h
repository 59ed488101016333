#pragma once

#include <map>
#include <string>

/// The game's only way to the audio engine: sounds by their short names, and a switch for each kind.
/// A name that is not registered, or whose kind is switched off, is silent.
class SoundHelper final {
public:
    enum Type : int { Music = 0, Effect = 1 };
    /// Names one playing effect; 0 is none, or all of them where an effect is asked for.
    using SoundId = unsigned;

    static SoundHelper* getInstance();
    static const char* extFor(Type type);

    /// Registers a file; without a name it goes by its path.
    void preload(Type type, const std::string& file, const char* name = nullptr);
    void preloadBGM(const std::string& file, const char* name = nullptr);
    void preloadEffect(const std::string& file, const char* name = nullptr);
    void unloadEffect(const std::string& file);
    void setDefEffect(const std::string& name);

    SoundId play(Type type, const std::string& name);
    /// Selects the looped music. The music that is selected already is left as it is, even when paused.
    SoundId playBGM(const std::string& name);
    /// An empty name is the default effect. The delay is in seconds.
    SoundId playEffect(const std::string& name = {}, float delay = 0);
    SoundId playDefEffect();

    bool isEnabledFor(Type type) const;
    /// Also saves the switch with the player's data.
    void setEnableFor(Type type, bool on);

    void pauseBGM();
    /// With `replay`, the selected music starts afresh if there was nothing to resume.
    void resumeBGM(bool replay = false);
    void stopBGM();
    void rewindBGM();
    bool isBGMPlaying() const;

    void pauseEffect(SoundId id);
    void resumeEffect(SoundId id);
    void stopEffect(SoundId id);

private:
    std::map<Type, bool> enabled;
    std::map<Type, std::map<std::string, std::string>> names;
    std::string defEffect;
    std::string currentBGM;
};
