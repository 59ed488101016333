/*
 * Wraps one SDL_mixer device: a single music track plus a cache of decoded effects keyed by path.
 * `open` is the one way to get a mixer, so the other methods can rely on an open device.
 * `playEffect` goes through `loadEffect`, which decodes a file at its first use. Effects stay in
 * memory until `unloadEffect` or the destructor frees them.
 */
#include "runtime/audio/Mixer.h"

#include "runtime/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace rt {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int samplesPerBuffer = 1024;

void reportUnplayable(const std::string& path) {
    logFault("Cannot play %s: %s", path.c_str(), Mix_GetError());
}

} // namespace

struct Mixer::Track {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

Mixer::Mixer() : track_(std::make_unique<Track>()) {}

std::unique_ptr<Mixer> Mixer::open(int voices) {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started || Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, samplesPerBuffer) != 0) {
        log("Playing without sound: %s", SDL_GetError());
        // Undoes the first step when only the second failed, since no `Mixer` will exist whose
        // destructor could do it.
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(voices);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    // Members are destroyed after this body, so the music must be released by hand to go before
    // the device closes.
    track_.reset();
    for (const auto& [path, effect] : effects_) Mix_FreeChunk(effect);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::playMusic(const std::string& path, bool loop) {
    constexpr int forever = -1;
    // Replacing the old music frees it and so stops it, even when the new file fails to load.
    track_->music.reset(Mix_LoadMUS(path.c_str()));
    if (!track_->music || Mix_PlayMusic(track_->music.get(), loop ? forever : 1) != 0) {
        reportUnplayable(path);
        return false;
    }
    // A pause set during an earlier track must not carry over to this one.
    setMusicPaused(false);
    return true;
}

void Mixer::setMusicPaused(bool paused) {
    (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
}

void Mixer::stopMusic() {
    Mix_HaltMusic();
}

bool Mixer::hasMusic() const {
    return Mix_PlayingMusic() != 0;
}

Mix_Chunk* Mixer::loadEffect(const std::string& path) {
    // A failed load stays in the map as null: later calls return null without reading the file or
    // logging again, until `unloadEffect` drops the entry.
    const auto [entry, isNew] = effects_.try_emplace(path, nullptr);
    if (isNew) entry->second = Mix_LoadWAV(path.c_str());
    if (isNew && !entry->second) reportUnplayable(path);
    return entry->second;
}

void Mixer::unloadEffect(const std::string& path) {
    if (const auto entry = effects_.extract(path)) Mix_FreeChunk(entry.mapped());
}

bool Mixer::playEffect(const std::string& path, int voice) {
    Mix_Chunk* effect = loadEffect(path);
    // The last argument counts repeats, so 0 plays once, whereas `Mix_PlayMusic` takes 1 for that.
    return effect && Mix_PlayChannel(voice, effect, 0) >= 0;
}

void Mixer::setVoicePaused(int voice, bool paused) {
    (paused ? Mix_Pause : Mix_Resume)(voice);
}

void Mixer::stopVoice(int voice) {
    Mix_HaltChannel(voice);
}

bool Mixer::isVoiceBusy(int voice) const {
    return Mix_Playing(voice) != 0;
}

} // namespace rt
