#include "runtime/audio/Audio.h"

#include "runtime/assets/Files.h"
#include "runtime/audio/Mixer.h"
#include "runtime/core/Log.h"

#include <cstdint>

namespace rt {
namespace {

constexpr int noVoice = -1;

/// Follows the pages to the one that ends the stream.
bool isWholeOgg(std::string_view bytes) {
    constexpr std::size_t headerLength = 27;
    constexpr std::size_t flagsAt = 5;
    constexpr int lastPageFlag = 4;

    while (bytes.size() >= headerLength && bytes.starts_with("OggS")) {
        const std::size_t segments = static_cast<std::uint8_t>(bytes[headerLength - 1]);
        std::size_t length = headerLength + segments;
        for (const char segment : bytes.substr(headerLength, segments))
            length += static_cast<std::uint8_t>(segment);
        if (length > bytes.size()) break;
        if (bytes[flagsAt] & lastPageFlag) return true;
        bytes.remove_prefix(length);
    }
    return false;
}

bool isWholeWave(std::string_view bytes) {
    constexpr std::size_t lengthAt = 4;
    constexpr std::size_t headerLength = 8;
    if (bytes.size() < headerLength || !bytes.starts_with("RIFF")) return false;
    std::uint32_t length = 0;
    for (std::size_t i = headerLength; i-- > lengthAt;)
        length = length << 8 | static_cast<std::uint8_t>(bytes[i]);
    return length <= bytes.size() - headerLength;
}

} // namespace

Audio::Audio() = default;
Audio::~Audio() = default;

Audio& Audio::shared() {
    static auto& audio = *new Audio;
    return audio;
}

bool Audio::open() {
    if (!mixer_) mixer_ = Mixer::open(voiceCount);
    return mixer_ != nullptr;
}

void Audio::close() {
    stopMusic();
    stopAllEffects();
    mixer_.reset();
}

bool Audio::isPlayable(const std::string& path) {
    if (playable_.contains(path)) return true;
    const auto bytes = files::require(path);
    if (!bytes) return false;
    if (!isWholeOgg(*bytes) && !isWholeWave(*bytes)) {
        logFault("Not a whole Ogg or WAVE file: %s", path.c_str());
        return false;
    }
    playable_.insert(path);
    return true;
}

void Audio::preloadMusic(const std::string& file) {
    // Music is streamed, so there is nothing to do but to look at it.
    isPlayable(files::fullPath(file));
}

void Audio::playMusic(const std::string& file, bool loop) {
    stopMusic();
    musicFile_ = file;
    musicLoops_ = loop;
    const std::string path = files::fullPath(file);
    if (isPlayable(path) && (!mixer_ || mixer_->playMusic(path, loop))) musicState_ = State::Playing;
}

void Audio::pauseMusic() {
    if (musicState() != State::Playing) return;
    musicState_ = State::Paused;
    if (mixer_) mixer_->setMusicPaused(true);
}

void Audio::resumeMusic() {
    if (musicState() != State::Paused) return;
    musicState_ = State::Playing;
    if (mixer_) mixer_->setMusicPaused(false);
}

void Audio::stopMusic() {
    musicState_ = State::Stopped;
    if (mixer_) mixer_->stopMusic();
}

void Audio::rewindMusic() {
    if (!musicFile_.empty()) playMusic(musicFile_, musicLoops_);
}

Audio::State Audio::musicState() const {
    return mixer_ && !mixer_->hasMusic() ? State::Stopped : musicState_;
}

void Audio::preloadEffect(const std::string& file) {
    // One effect decodes within a frame when it is first played. All of them would hold up the start, and
    // take ten times the room.
    isPlayable(files::fullPath(file));
}

void Audio::unloadEffect(const std::string& file) {
    for (int voice = 0; voice < voiceCount; ++voice)
        if (voices_[voice].file == file) changeVoice(voice, State::Stopped);
    const std::string path = files::fullPath(file);
    playable_.erase(path);
    if (mixer_) mixer_->unloadEffect(path);
}

Audio::EffectId Audio::playEffect(const std::string& file) {
    const std::string path = files::fullPath(file);
    const int voice = freeVoice();
    if (!isPlayable(path) || (mixer_ && !mixer_->playEffect(path, voice))) return 0;
    voices_[voice] = {++lastEffect_, file, State::Playing};
    return lastEffect_;
}

void Audio::pauseEffect(EffectId id) {
    changeVoice(voiceOf(id), State::Paused);
}

void Audio::resumeEffect(EffectId id) {
    changeVoice(voiceOf(id), State::Playing);
}

void Audio::stopEffect(EffectId id) {
    changeVoice(voiceOf(id), State::Stopped);
}

void Audio::pauseAllEffects() {
    for (int voice = 0; voice < voiceCount; ++voice) changeVoice(voice, State::Paused);
}

void Audio::resumeAllEffects() {
    for (int voice = 0; voice < voiceCount; ++voice) changeVoice(voice, State::Playing);
}

void Audio::stopAllEffects() {
    for (int voice = 0; voice < voiceCount; ++voice) changeVoice(voice, State::Stopped);
}

Audio::State Audio::effectState(EffectId id) const {
    return stateOf(voiceOf(id));
}

std::string Audio::effectFile(EffectId id) const {
    const int voice = voiceOf(id);
    return voice == noVoice ? std::string() : voices_[voice].file;
}

int Audio::voiceOf(EffectId id) const {
    for (int voice = 0; voice < voiceCount; ++voice)
        if (voices_[voice].id == id) return voice;
    return noVoice;
}

int Audio::freeVoice() const {
    int oldest = 0;
    for (int voice = 0; voice < voiceCount; ++voice) {
        if (stateOf(voice) == State::Stopped) return voice;
        if (voices_[voice].id < voices_[oldest].id) oldest = voice;
    }
    return oldest;
}

Audio::State Audio::stateOf(int voice) const {
    if (voice == noVoice || (mixer_ && !mixer_->isVoiceBusy(voice))) return State::Stopped;
    return voices_[voice].state;
}

void Audio::changeVoice(int voice, State state) {
    if (stateOf(voice) == State::Stopped) return;
    voices_[voice].state = state;
    if (!mixer_) return;
    if (state == State::Stopped)
        mixer_->stopVoice(voice);
    else
        mixer_->setVoicePaused(voice, state == State::Paused);
}

} // namespace rt
