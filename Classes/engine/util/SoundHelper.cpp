/*
 * Plays sounds by name through the runtime's audio. Preloading registers a name for a file, and
 * `play` looks it up, checks the switch of its type and starts it. The wanted music is remembered
 * even while music is off, which lets `resumeBGM` start it later. Switch changes are passed on to
 * the application's data manager.
 */
#include "engine/util/SoundHelper.h"

#include "engine/app/Application.h"
#include "engine/app/DataManagerBase.h"
#include "runtime/actions/Actions.h"
#include "runtime/audio/Audio.h"
#include "runtime/scene/Director.h"

namespace {

rt::Audio& audio() {
    return rt::Audio::shared();
}

void saveSwitch(SoundHelper::Type type, bool on) {
    const Application* application = Application::shared();
    // Without an application the switch still works but is not saved.
    if (!application) return;
    if (type == SoundHelper::Music) application->getDataManager()->setPlayMusic(on);
    if (type == SoundHelper::Effect) application->getDataManager()->setPlayEffect(on);
}

} // namespace

SoundHelper* SoundHelper::getInstance() {
    static auto* instance = new SoundHelper;
    return instance;
}

const char* SoundHelper::extFor(Type) {
    return "ogg";
}

void SoundHelper::preload(Type type, const std::string& file, const char* name) {
    // Without a name, the file's path is its name. Music and effects have separate tables, so they
    // can share names.
    names[type][name ? name : file] = file;
    if (type == Music) audio().preloadMusic(file);
    if (type == Effect) audio().preloadEffect(file);
}

void SoundHelper::preloadBGM(const std::string& file, const char* name) {
    preload(Music, file, name);
}

void SoundHelper::preloadEffect(const std::string& file, const char* name) {
    preload(Effect, file, name);
}

void SoundHelper::unloadEffect(const std::string& file) {
    // Takes the file, not the name, and leaves the name registered.
    audio().unloadEffect(file);
}

void SoundHelper::setDefEffect(const std::string& name) {
    defEffect = name;
}

SoundHelper::SoundId SoundHelper::play(Type type, const std::string& name) {
    const auto& files = names[type];
    const auto sound = files.find(name);
    if (sound == files.end()) return 0;
    // Comes before the switch test so that the name is kept while music is off. Asking for the
    // current tune again does not restart it.
    if (type == Music && std::exchange(currentBGM, name) == name) return 0;
    if (!isEnabledFor(type)) return 0;

    if (type == Music) audio().playMusic(sound->second);
    // Only effects have an id; music gives 0 even when it starts.
    return type == Effect ? audio().playEffect(sound->second) : 0;
}

SoundHelper::SoundId SoundHelper::playBGM(const std::string& name) {
    return play(Music, name);
}

SoundHelper::SoundId SoundHelper::playEffect(const std::string& name, float delay) {
    const std::string& effect = name.empty() ? defEffect : name;
    if (delay <= 0) return play(Effect, effect);
    // The callback copies the name, as the caller's string may be gone by then. The switch is
    // tested when the delay ends, and without a scene nothing is played.
    if (rt::Node* scene = rt::Director::shared().scene())
        scene->run(rt::act::callAfter(delay, [this, effect] { play(Effect, effect); }));
    return 0;
}

SoundHelper::SoundId SoundHelper::playDefEffect() {
    return play(Effect, defEffect);
}

bool SoundHelper::isEnabledFor(Type type) const {
    // A type whose switch was never set counts as off.
    return enabled.contains(type) && enabled.at(type);
}

void SoundHelper::setEnableFor(Type type, bool on) {
    // Must be set first, because `resumeBGM` does nothing while the switch is off.
    enabled[type] = on;
    if (type == Music) on ? resumeBGM(true) : stopBGM();
    saveSwitch(type, on);
}

void SoundHelper::pauseBGM() {
    audio().pauseMusic();
}

void SoundHelper::resumeBGM(bool replay) {
    if (!isEnabledFor(Music)) return;
    audio().resumeMusic();
    // Clears the remembered name while passing it on; otherwise `play` would find the same tune
    // current and return without starting it.
    if (replay && !isBGMPlaying() && !currentBGM.empty()) playBGM(std::exchange(currentBGM, {}));
}

void SoundHelper::stopBGM() {
    // `currentBGM` stays, so that `resumeBGM(true)` can start the tune again.
    audio().stopMusic();
}

void SoundHelper::rewindBGM() {
    audio().rewindMusic();
}

bool SoundHelper::isBGMPlaying() const {
    return audio().isMusicPlaying();
}

void SoundHelper::pauseEffect(SoundId id) {
    // An id of 0 means all effects, here and in the two methods below.
    id ? audio().pauseEffect(id) : audio().pauseAllEffects();
}

void SoundHelper::resumeEffect(SoundId id) {
    // While effects are off, paused ones stay paused.
    if (isEnabledFor(Effect)) id ? audio().resumeEffect(id) : audio().resumeAllEffects();
}

void SoundHelper::stopEffect(SoundId id) {
    id ? audio().stopEffect(id) : audio().stopAllEffects();
}
