/*
 * Registers the configured sounds with `SoundHelper`, passes the player's switches on and picks
 * the board's music. The two setters change `SoundHelper` and the saved data together, and `init`
 * uses them to apply what was saved. `playGridBGM` turns a mission into a region, whose weights
 * `drawMusic` then uses.
 */
#include "engine/util/GameSound.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/DataManagerBase.h"
#include "engine/util/SoundHelper.h"
#include "engine/util/StringUtil.h"
#include "runtime/assets/Files.h"
#include "runtime/core/Log.h"

#include <cmath>
#include <cstdlib>

namespace GameSound {
namespace {

constexpr float missionsPerRegion = 10;
constexpr const char* fallbackGridMusic = "grid";

std::string textOf(const LuaVal& value) {
    return value.isString() ? value.getString() : "";
}

void registerGroup(SoundHelper::Type type, const LuaVal& group) {
    // The extension is the same for the whole group and is filled in once; "?" is filled in for
    // each file on a copy.
    std::string pattern = textOf(group["path"]);
    util::replace(pattern, "$ext", SoundHelper::extFor(type));

    for (const auto& [key, value] : group["files"].children()) {
        std::string file = pattern;
        util::replace(file, "?", textOf(value));
        if (!rt::files::exists(file)) {
            rt::logFault("preloadSound() file not found %s", file.c_str());
            continue;
        }
        // In a list the value is both file and name. With a key of its own, `click = "tap"` plays
        // the file "tap" under the name "click".
        const std::string name = textOf(key.type() == LuaVal::Type::Integer ? value : key);
        SoundHelper::getInstance()->preload(type, file, name.c_str());
    }
}

std::string drawMusic(const LuaVal& keys, const LuaVal& weights) {
    std::vector<unsigned> runningSums;
    unsigned total = 0;
    for (int i = 1; i <= keys.length(); ++i) {
        // A weight given as text counts as 1.
        total += weights[i].isString() ? 1 : weights[i].getInt(1);
        runningSums.push_back(total);
    }
    // Weights 1 and 3 give the sums 1 and 4 and a draw from 0 to 3: 0 takes the first key, 1 to 3
    // the second. A total of 0 must not reach the modulo; no sum is then above the draw, and the
    // fallback is played.
    const unsigned draw = total ? static_cast<unsigned>(lrand48()) % total : 0;
    for (int i = 1; i <= keys.length(); ++i)
        if (draw < runningSums[i - 1]) return textOf(keys[i]);
    return fallbackGridMusic;
}

} // namespace

void init() {
    const LuaVal& audio = Config::at("audio");
    if (!audio.isNil() && audio["disabled"].getInt() != 1) {
        registerGroup(SoundHelper::Music, audio["music"]);
        registerGroup(SoundHelper::Effect, audio["effect"]);
        SoundHelper::getInstance()->setDefEffect(textOf(audio["effect"]["def"]));
    }
    // Outside the condition: the switches are applied even when the configuration disables audio.
    const auto* saved = Application::shared()->getDataManager();
    setBGMEnable(saved->getPlayMusic());
    setEffectEnable(saved->getPlayEffect());
}

void setBGMEnable(bool on) {
    SoundHelper::getInstance()->setEnableFor(SoundHelper::Music, on);
    Application::shared()->getDataManager()->setPlayMusic(on);
}

void setEffectEnable(bool on) {
    SoundHelper::getInstance()->setEnableFor(SoundHelper::Effect, on);
    Application::shared()->getDataManager()->setPlayEffect(on);
}

void playGridBGM(int missionId) {
    // Missions 1 to 10 are region 1, and 11 gives 1.1, rounded up to 2.
    const int region = static_cast<int>(std::ceil(static_cast<float>(missionId) / missionsPerRegion));
    const LuaVal& music = Config::at("audio.gridBGM");
    SoundHelper::getInstance()->playBGM(drawMusic(music["keys"], music["regions"][region]));
}

} // namespace GameSound
