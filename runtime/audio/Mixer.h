#pragma once

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace rt {

/// The sound device, behind `Audio`. Files are given by their full paths.
class Mixer final {
public:
    /// Null, with a log line, when there is no device.
    static std::unique_ptr<Mixer> open(int voices);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    bool playMusic(const std::string& path, bool loop);
    void setMusicPaused(bool paused);
    void stopMusic();
    /// True also while it is paused.
    bool hasMusic() const;

    /// Decodes the file unless that is done. Null, with a log line, on failure.
    Mix_Chunk* loadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    bool playEffect(const std::string& path, int voice);
    void setVoicePaused(int voice, bool paused);
    void stopVoice(int voice);
    /// True also while it is paused.
    bool isVoiceBusy(int voice) const;

private:
    struct Track;

    Mixer();

    std::unique_ptr<Track> track_;
    std::map<std::string, Mix_Chunk*> effects_;
};

} // namespace rt
